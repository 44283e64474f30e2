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
            0,
            50,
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
          "value": ""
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
          "value": ""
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
            0,
            0,
            0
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
            0,
            0,
            80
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
          "value": 0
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
            0,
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
            0,
            10,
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
            0,
            0,
            20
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
            0,
            10,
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
      "id": 19,
      "type": "datum_quilt",
      "name": "CUT_QUILT",
      "items": [
        {
          "id": 20,
          "type": "quilt",
          "name": "CUT_QUILT"
        }
      ]
    },
    {
      "id": 48,
      "type": "component",
      "name": "SLIDER_TYP_A",
      "component": {
        "model": "slider_typ_a.prt",
        "placement": {
          "origin": [
            0,
            10,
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
        }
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
            30,
            20,
            80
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
        }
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
            -30,
            20,
            80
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
        }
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
            -15,
            30,
            40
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
        }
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
            15,
            30,
            40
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
        }
      }
    },
    {
      "id": 144,
      "type": "component",
      "name": "SAP_SEAT",
      "component": {
        "model": "sap_seat.asm",
        "placement": {
          "origin": [
            0,
            30,
            80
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
        }
      }
    },
    {
      "id": 145,
      "type": "component",
      "name": "SAP",
      "component": {
        "model": "sap.asm",
        "placement": {
          "origin": [
            0,
            30,
            80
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
        }
      }
    }
  ],
  "dimensions": [
    {
      "id": 21,
      "symbol": "d0",
      "value": 20.0,
      "feature": 15
    },
    {
      "id": 22,
      "symbol": "d1",
      "value": 10.0,
      "feature": 15
    },
    {
      "id": 23,
      "symbol": "d2",
      "value": 30.0,
      "feature": 15
    },
    {
      "id": 24,
      "symbol": "d3",
      "value": 40.0,
      "feature": 15
    },
    {
      "id": 25,
      "symbol": "d4",
      "value": 60.0,
      "feature": 15
    },
    {
      "id": 26,
      "symbol": "d5",
      "value": 80.0,
      "feature": 15
    },
    {
      "id": 27,
      "symbol": "d6",
      "value": 5.0,
      "feature": 15
    },
    {
      "id": 28,
      "symbol": "d7",
      "value": 5.0,
      "feature": 15
    },
    {
      "id": 29,
      "symbol": "d8",
      "value": 6.0,
      "feature": 15
    },
    {
      "id": 30,
      "symbol": "d9",
      "value": 2.0,
      "feature": 15
    },
    {
      "id": 31,
      "symbol": "d10",
      "value": 3.0,
      "feature": 15
    },
    {
      "id": 32,
      "symbol": "d11",
      "value": 5.0,
      "feature": 17
    },
    {
      "id": 33,
      "symbol": "STROKE",
      "value": 15.0,
      "feature": 19
    },
    {
      "id": 34,
      "symbol": "d13",
      "value": 0.0,
      "feature": 17,
      "kind": "angular"
    },
    {
      "id": 35,
      "symbol": "d32",
      "value": 0.0,
      "feature": 19
    }
  ],
  "box": {
    "min": [
      -30,
      10,
      0
    ],
    "max": [
      30,
      50,
      80
    ]
  }
}
