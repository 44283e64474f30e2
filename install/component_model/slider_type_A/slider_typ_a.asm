{
  "format": "tarnis-model 1",
  "name": "slider_typ_a",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Slider_TypeA"
    },
    {
      "name": "SL_INDEX",
      "type": "string",
      "value": "0"
    },
    {
      "name": "QTY_AGP",
      "type": "string",
      "value": "2"
    },
    {
      "name": "DIA_AGP",
      "type": "string",
      "value": "16"
    },
    {
      "name": "LOCKING_BLOCK",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "AGP_HOLDER",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "GUIDERAIL_R",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "GUIDERAIL_L",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "GR_H",
      "type": "real",
      "value": 5.0
    }
  ],
  "features": [
    {
      "id": 1,
      "type": "datum_plane",
      "name": "TOP",
      "parameters": [
        {
          "name": "SCREWL_GRR",
          "type": "real",
          "value": 0.0
        },
        {
          "name": "DOWELPINL_GRR",
          "type": "real",
          "value": 0.0
        },
        {
          "name": "SCREWL_GRL",
          "type": "real",
          "value": 0.0
        },
        {
          "name": "DOWELPINL_GRL",
          "type": "real",
          "value": 0.0
        }
      ],
      "items": [
        {
          "id": 2,
          "type": "surface",
          "name": "TOP",
          "surface": "plane",
          "origin": [
            -105,
            0,
            -30
          ],
          "direction": [
            0,
            0,
            1
          ]
        }
      ]
    },
    {
      "id": 3,
      "type": "datum_plane",
      "name": "SIDE",
      "parameters": [
        {
          "name": "AGPH_L",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_W",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_H",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_H1",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_E",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_F",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_N",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_M",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_A1",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_B1",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_A2",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_B2",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_A3",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_B3",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_A4",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_B4",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_C1",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_C2",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_C3",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_C4",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_ANG1",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_ANG2",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_TYP",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPH_TYPE",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_TYPE",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_L",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_W",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_H1",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_H2",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_ANGLE",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_F",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_W1",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_ANGLE1",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_A",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_B",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_H",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_N",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_M",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_J",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_K",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_C1",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_C2",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_C3",
          "type": "string",
          "value": ""
        },
        {
          "name": "LB_C4",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_W",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_L",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_H",
          "type": "string",
          "value": "20"
        },
        {
          "name": "GRRBIKONGQ",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRRBIKONGH",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_A1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_B1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_A2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_B2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_A3",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_B3",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_M",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_N",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_D",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_E1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_F1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_E2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_F2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRRDOWELPIN",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_R1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_R2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_DRW",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_TYPE",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_H1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRR_L2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_W",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_L",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_H",
          "type": "string",
          "value": "20"
        },
        {
          "name": "GRLBIKONGQ",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRLBIKONGH",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_A1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_B1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_A2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_B2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_A3",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_B3",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_N",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_M",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_D",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_E1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_F1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_E2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_F2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_DOWELPIN",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_R1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_R2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_DRW",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_TYPE",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_H1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GRL_L2",
          "type": "string",
          "value": ""
        }
      ],
      "items": [
        {
          "id": 4,
          "type": "surface",
          "name": "SIDE",
          "surface": "plane",
          "origin": [
            -105,
            0,
            0
          ],
          "direction": [
            0,
            1,
            0
          ]
        }
      ]
    },
    {
      "id": 5,
      "type": "datum_plane",
      "name": "FRONT",
      "items": [
        {
          "id": 6,
          "type": "surface",
          "name": "FRONT",
          "surface": "plane",
          "origin": [
            -105,
            0,
            0
          ],
          "direction": [
            -1,
            0,
            0
          ]
        }
      ]
    },
    {
      "id": 7,
      "type": "csys",
      "name": "ASM_DEF_CSYS",
      "parameters": [
        {
          "name": "PARTPREFIX",
          "type": "string",
          "value": ""
        },
        {
          "name": "AGPIN1_ID",
          "type": "integer",
          "value": 103
        },
        {
          "name": "AGPIN2_ID",
          "type": "integer",
          "value": 104
        },
        {
          "name": "AGPHOLDER1_ID",
          "type": "integer",
          "value": 0
        },
        {
          "name": "AGPHOLDER2_ID",
          "type": "integer",
          "value": 0
        },
        {
          "name": "GRR_ID",
          "type": "integer",
          "value": 101
        },
        {
          "name": "GRL_ID",
          "type": "integer",
          "value": 102
        },
        {
          "name": "LOCKBLOCK_ID",
          "type": "integer",
          "value": 144
        },
        {
          "name": "AGPQUILTA1_ID",
          "type": "integer",
          "value": 0
        },
        {
          "name": "AGPQUILTA2_ID",
          "type": "integer",
          "value": 0
        },
        {
          "name": "AGPQUILTB1_ID",
          "type": "integer",
          "value": 0
        },
        {
          "name": "AGPQUILTB2_ID",
          "type": "integer",
          "value": 0
        }
      ],
      "items": [
        {
          "id": 8,
          "type": "csys",
          "name": "ASM_DEF_CSYS",
          "origin": [
            -105,
            0,
            0
          ],
          "x": [
            1,
            0,
            0
          ],
          "y": [
            0,
            1,
            0
          ]
        }
      ]
    },
    {
      "id": 9,
      "type": "datum_plane",
      "name": "BOTTOM",
      "items": [
        {
          "id": 10,
          "type": "surface",
          "name": "BOTTOM",
          "surface": "plane",
          "origin": [
            -105,
            0,
            -40
          ],
          "direction": [
            0,
            0,
            -1
          ]
        }
      ]
    },
    {
      "id": 11,
      "type": "datum_plane",
      "name": "ADTM2",
      "items": [
        {
          "id": 12,
          "type": "surface",
          "name": "ADTM2",
          "surface": "plane",
          "origin": [
            0,
            0,
            0
          ],
          "direction": [
            1,
            0,
            0
          ]
        }
      ]
    },
    {
      "id": 13,
      "type": "datum_plane",
      "name": "ADTM3",
      "items": [
        {
          "id": 14,
          "type": "surface",
          "name": "ADTM3",
          "surface": "plane",
          "origin": [
            -25,
            0,
            0
          ],
          "direction": [
            1,
            0,
            0
          ]
        }
      ]
    },
    {
      "id": 15,
      "type": "datum_plane",
      "name": "ADTM4",
      "items": [
        {
          "id": 16,
          "type": "surface",
          "name": "ADTM4",
          "surface": "plane",
          "origin": [
            -105,
            0,
            0
          ],
          "direction": [
            0,
            1,
            0
          ]
        }
      ]
    },
    {
      "id": 17,
      "type": "datum_plane",
      "name": "ADTMSAP",
      "items": [
        {
          "id": 18,
          "type": "surface",
          "name": "ADTMSAP",
          "surface": "plane",
          "origin": [
            -25,
            0,
            0
          ],
          "direction": [
            0.956304755963,
            0,
            0.292371704723
          ],
          "rest": {
            "origin": [
              -25,
              0,
              0
            ],
            "direction": [
              1,
              0,
              0
            ],
            "x": [
              1,
              0,
              0
            ],
            "y": [
              0,
              1,
              0
            ]
          }
        }
      ]
    },
    {
      "id": 19,
      "type": "datum_axis",
      "name": "AGP_PIVOT",
      "items": [
        {
          "id": 20,
          "type": "axis",
          "name": "AGP_PIVOT",
          "origin": [
            -75,
            0,
            0
          ],
          "direction": [
            0,
            -1,
            0
          ]
        }
      ]
    },
    {
      "id": 21,
      "type": "datum_axis",
      "name": "SAP_PIVOT",
      "items": [
        {
          "id": 22,
          "type": "axis",
          "name": "SAP_PIVOT",
          "origin": [
            -25,
            0,
            0
          ],
          "direction": [
            0,
            -1,
            0
          ]
        }
      ]
    },
    {
      "id": 23,
      "type": "datum_quilt",
      "name": "CUT_QUILT",
      "items": [
        {
          "id": 24,
          "type": "quilt",
          "name": "CUT_QUILT",
          "outline": {
            "components": "all",
            "travel": {
              "components": [
                48
              ],
              "groups": [
                "SAP_H",
                "SAP_V",
                "CENTER_RAIL"
              ],
              "descriptions": [
                "Wear Plate"
              ],
              "along": [
                1,
                0,
                0
              ],
              "dimension": "STROKE"
            }
          }
        }
      ]
    },
    {
      "id": 48,
      "type": "component",
      "name": "SLIDER_TYP_A",
      "component": {
        "model": "slider_typ_a.prt",
        "constraints": [
          {
            "type": "default"
          }
        ]
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "GUIDERAIL_R",
      "component": {
        "model": "guiderail_r.asm",
        "placement": {
          "origin": [
            -105,
            -30,
            -25
          ],
          "x": [
            1,
            0,
            0
          ],
          "y": [
            0,
            1,
            0
          ],
          "z": [
            0,
            0,
            1
          ]
        },
        "constraints": [
          {
            "type": "align",
            "asm_ref": "48:RIGHT_SIDE_SURFACE",
            "comp_ref": "FRONT",
            "asm_side": 1,
            "comp_side": 1
          },
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "TOP",
            "offset": 5,
            "asm_side": 1,
            "comp_side": 1,
            "offset_dimension": "d49"
          },
          {
            "type": "align_offset",
            "asm_ref": "FRONT",
            "comp_ref": "SIDE",
            "offset": 0,
            "asm_side": 1,
            "comp_side": 1
          }
        ]
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "GUIDERAIL_L",
      "component": {
        "model": "guiderail_l.asm",
        "placement": {
          "origin": [
            -105,
            30,
            -25
          ],
          "x": [
            1,
            0,
            0
          ],
          "y": [
            0,
            1,
            0
          ],
          "z": [
            0,
            0,
            1
          ]
        },
        "constraints": [
          {
            "type": "align",
            "asm_ref": "48:LEFT_SIDE_SURFACE",
            "comp_ref": "SIDE",
            "asm_side": 1,
            "comp_side": 1
          },
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "TOP",
            "offset": 5,
            "asm_side": 1,
            "comp_side": 1,
            "offset_dimension": "d49"
          },
          {
            "type": "align_offset",
            "asm_ref": "FRONT",
            "comp_ref": "FRONT",
            "offset": 0,
            "asm_side": 1,
            "comp_side": 1
          }
        ]
      }
    },
    {
      "id": 103,
      "type": "component",
      "name": "AGP_PIN",
      "component": {
        "model": "agp_pin.prt",
        "placement": {
          "origin": [
            -75,
            -20,
            0
          ],
          "x": [
            0.965925826289,
            0,
            0.258819045103
          ],
          "y": [
            0,
            1,
            0
          ],
          "z": [
            -0.258819045103,
            0,
            0.965925826289
          ]
        },
        "constraints": [
          {
            "type": "align",
            "asm_ref": "48:DTM2",
            "comp_ref": "TOP",
            "asm_side": 1,
            "comp_side": 1
          },
          {
            "type": "point_on_line",
            "asm_ref": "48:PNT3",
            "comp_ref": "A_1"
          },
          {
            "type": "orient",
            "asm_ref": "SIDE",
            "comp_ref": "FRONT",
            "offset": 0,
            "asm_side": 1,
            "comp_side": -1
          }
        ]
      }
    },
    {
      "id": 104,
      "type": "component",
      "name": "AGP_PIN",
      "component": {
        "model": "agp_pin.prt",
        "placement": {
          "origin": [
            -75,
            0,
            0
          ],
          "x": [
            0.965925826289,
            0,
            0.258819045103
          ],
          "y": [
            0,
            1,
            0
          ],
          "z": [
            -0.258819045103,
            0,
            0.965925826289
          ]
        },
        "constraints": [
          {
            "type": "align",
            "asm_ref": "48:DTM2",
            "comp_ref": "TOP",
            "asm_side": 1,
            "comp_side": 1
          },
          {
            "type": "point_on_line",
            "asm_ref": "48:PNT4",
            "comp_ref": "A_1"
          },
          {
            "type": "orient",
            "asm_ref": "SIDE",
            "comp_ref": "FRONT",
            "offset": 0,
            "asm_side": 1,
            "comp_side": -1
          }
        ]
      }
    },
    {
      "id": 144,
      "type": "component",
      "name": "LOCKBLOCK",
      "component": {
        "model": "lockblock.asm",
        "placement": {
          "origin": [
            -25,
            0,
            0
          ],
          "x": [
            1,
            0,
            0
          ],
          "y": [
            0,
            1,
            0
          ],
          "z": [
            0,
            0,
            1
          ]
        },
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "48:TOP_SURFACE",
            "comp_ref": "TOP",
            "offset": 0,
            "asm_side": 1,
            "comp_side": 1
          },
          {
            "type": "align_offset",
            "asm_ref": "SIDE",
            "comp_ref": "SIDE",
            "offset": 0,
            "asm_side": 1,
            "comp_side": 1
          },
          {
            "type": "point_on_surface",
            "asm_ref": "ADTM3",
            "comp_ref": "APNT0",
            "asm_side": 0,
            "comp_side": 0
          }
        ]
      }
    },
    {
      "id": 25,
      "type": "cut",
      "name": "WEAR_PLATE_SCREW_HOLES",
      "intersect": {
        "parts": [
          48
        ],
        "descriptions": [
          "Wear Plate"
        ]
      }
    }
  ],
  "dimensions": [
    {
      "id": 26,
      "symbol": "d0",
      "value": 20.0,
      "feature": 15
    },
    {
      "id": 27,
      "symbol": "d1",
      "value": 10.0,
      "feature": 15
    },
    {
      "id": 28,
      "symbol": "d2",
      "value": 30.0,
      "feature": 15
    },
    {
      "id": 29,
      "symbol": "d3",
      "value": 40.0,
      "feature": 15
    },
    {
      "id": 30,
      "symbol": "d4",
      "value": 60.0,
      "feature": 15
    },
    {
      "id": 31,
      "symbol": "d5",
      "value": 80.0,
      "feature": 15
    },
    {
      "id": 32,
      "symbol": "d6",
      "value": 5.0,
      "feature": 15
    },
    {
      "id": 33,
      "symbol": "d7",
      "value": 5.0,
      "feature": 15
    },
    {
      "id": 34,
      "symbol": "d8",
      "value": 0.0,
      "feature": 15
    },
    {
      "id": 35,
      "symbol": "d9",
      "value": 2.0,
      "feature": 15
    },
    {
      "id": 36,
      "symbol": "d10",
      "value": 3.0,
      "feature": 15
    },
    {
      "id": 37,
      "symbol": "d11",
      "value": 5.0,
      "feature": 17
    },
    {
      "id": 38,
      "symbol": "STROKE",
      "value": 15.0,
      "feature": 23
    },
    {
      "id": 39,
      "symbol": "d13",
      "value": 0.0,
      "feature": 17,
      "kind": "angular"
    },
    {
      "id": 100,
      "symbol": "d32",
      "value": 0.0,
      "feature": 23
    },
    {
      "id": 105,
      "symbol": "d40",
      "value": 40.0,
      "feature": 9,
      "drives": {
        "datum": "BOTTOM",
        "along": "-z"
      },
      "reldriven": true
    },
    {
      "id": 106,
      "symbol": "d41",
      "value": 30.0,
      "feature": 1,
      "drives": {
        "datum": "TOP",
        "along": "-z"
      },
      "reldriven": true
    },
    {
      "id": 107,
      "symbol": "d42",
      "value": 25.0,
      "feature": 13,
      "drives": {
        "datum": "ADTM3",
        "along": "-x"
      },
      "reldriven": true
    },
    {
      "id": 108,
      "symbol": "d43",
      "value": 25.0,
      "feature": 17,
      "drives": {
        "datum": "ADTMSAP",
        "along": "-x"
      },
      "reldriven": true
    },
    {
      "id": 109,
      "symbol": "d44",
      "value": 75.0,
      "feature": 19,
      "drives": {
        "datum": "AGP_PIVOT",
        "along": "-x"
      },
      "reldriven": true
    },
    {
      "id": 110,
      "symbol": "d46",
      "value": 25.0,
      "feature": 21,
      "drives": {
        "datum": "SAP_PIVOT",
        "along": "-x"
      },
      "reldriven": true
    },
    {
      "id": 111,
      "symbol": "d47",
      "value": 105.0,
      "feature": 5,
      "drives": {
        "datum": "FRONT",
        "along": "-x"
      },
      "reldriven": true
    },
    {
      "id": 112,
      "symbol": "d48",
      "value": 105.0,
      "feature": 7,
      "drives": {
        "datum": "ASM_DEF_CSYS",
        "along": "-x"
      },
      "reldriven": true
    },
    {
      "id": 113,
      "symbol": "d49",
      "value": 5.0,
      "feature": 1,
      "reldriven": true
    },
    {
      "id": 114,
      "symbol": "d45",
      "value": 15.0,
      "feature": 19,
      "kind": "angular",
      "drives": {
        "turn": [],
        "about": "AGP_PIVOT",
        "stored_components": [
          "AGPIN1_ID",
          "AGPIN2_ID"
        ]
      },
      "reldriven": true
    },
    {
      "id": 115,
      "symbol": "d50",
      "value": 17.0,
      "feature": 17,
      "kind": "angular",
      "drives": {
        "turn": [
          "ADTMSAP"
        ],
        "about": "SAP_PIVOT"
      },
      "reldriven": true
    }
  ],
  "relations": [
    "d40 = d4:48",
    "d41 = d5:48",
    "d42 = d11:48",
    "d43 = d11:48",
    "d44 = d11:48 + d3:48 - d21:48",
    "d45 = d26:48",
    "d46 = d11:48",
    "d47 = d11:48 + d3:48",
    "d48 = d11:48 + d3:48",
    "d49 = GR_H",
    "d50 = d14:48 + d13",
    "d57:48 = max(d5:48 - GR_H + num(GRR_H, 0) / 2, 0.5)",
    "d58:48 = max(d5:48 - GR_H + num(GRL_H, 0) / 2, 0.5)",
    "IF exists(\"SEAT_H:20:101\")",
    "SEAT_H:20:101 = d5:48 - GR_H",
    "ENDIF",
    "IF exists(\"SEAT_H:20:102\")",
    "SEAT_H:20:102 = d5:48 - GR_H",
    "ENDIF"
  ],
  "box": {
    "min": [
      -105,
      -30.0,
      -40
    ],
    "max": [
      -15.828079556240189,
      30.0,
      0
    ]
  }
}
