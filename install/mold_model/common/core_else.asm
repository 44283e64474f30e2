{
  "format": "tarnis-model 1",
  "name": "core_else",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Core_Else"
    },
    {
      "name": "STOP_PIN",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "SPACE_BLOCK",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "EJPLT",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "T_StopPin",
      "type": "string",
      "value": "5"
    },
    {
      "name": "EJ_STROKE",
      "type": "real",
      "value": 20.0
    },
    {
      "name": "LIMIT_PIN_X",
      "type": "real",
      "value": 27.900000000000002
    },
    {
      "name": "LIMIT_PIN_Y",
      "type": "real",
      "value": 30.0
    },
    {
      "name": "PILLAR_X",
      "type": "real",
      "value": 31.0
    },
    {
      "name": "PILLAR_Y",
      "type": "real",
      "value": 90.0
    },
    {
      "name": "PILLAR_ROOM",
      "type": "real",
      "value": 30.0
    },
    {
      "name": "RP_DIA",
      "type": "real",
      "value": 15.0
    },
    {
      "name": "RP_QTY",
      "type": "real",
      "value": 4.0
    },
    {
      "name": "SPRING_CEILING",
      "type": "real",
      "value": 15.0
    },
    {
      "name": "RP_CEILING",
      "type": "real",
      "value": 15.0
    },
    {
      "name": "RP_ROOM",
      "type": "real",
      "value": 1.0
    },
    {
      "name": "ROD_ROOM",
      "type": "real",
      "value": 1.0
    },
    {
      "name": "ROD_AT_X",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_AT_Y",
      "type": "real",
      "value": 136.0
    },
    {
      "name": "RP_BORED_HOLE",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "RP_BORED_TOP",
      "type": "real",
      "value": -43.0
    },
    {
      "name": "ROD_BORED_HOLE",
      "type": "real",
      "value": 27.0
    },
    {
      "name": "ROD_BORED_TOP",
      "type": "real",
      "value": -43.0
    },
    {
      "name": "RP_ROOM_HOLE",
      "type": "real",
      "value": 27.0
    },
    {
      "name": "ROD_ROOM_HOLE",
      "type": "real",
      "value": 27.0
    },
    {
      "name": "RP_SPRING",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "ROD_SPRING",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "LIMIT_PIN",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "LIMIT_PIN_HOLD",
      "type": "real",
      "value": 8.0
    }
  ],
  "features": [
    {
      "id": 1,
      "type": "datum_plane",
      "name": "ASM_RIGHT",
      "items": [
        {
          "id": 2,
          "type": "surface",
          "name": "ASM_RIGHT",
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
      "id": 3,
      "type": "datum_plane",
      "name": "ASM_TOP",
      "items": [
        {
          "id": 4,
          "type": "surface",
          "name": "ASM_TOP",
          "surface": "plane",
          "origin": [
            0,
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
      "name": "ASM_FRONT",
      "items": [
        {
          "id": 6,
          "type": "surface",
          "name": "ASM_FRONT",
          "surface": "plane",
          "origin": [
            0,
            0,
            0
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
      "name": "top",
      "items": [
        {
          "id": 10,
          "type": "surface",
          "name": "top",
          "surface": "plane",
          "origin": [
            0,
            0,
            0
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
      "id": 11,
      "type": "datum_plane",
      "name": "front",
      "items": [
        {
          "id": 12,
          "type": "surface",
          "name": "front",
          "surface": "plane",
          "origin": [
            0,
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
      "id": 13,
      "type": "datum_point",
      "name": "PL_PNTS",
      "items": [
        {
          "id": 14,
          "type": "point",
          "name": "PLP1",
          "origin": [
            48,
            114,
            0
          ]
        },
        {
          "id": 15,
          "type": "point",
          "name": "PLP2",
          "origin": [
            -48,
            114,
            0
          ]
        },
        {
          "id": 16,
          "type": "point",
          "name": "PLP3",
          "origin": [
            -48,
            -114,
            0
          ]
        }
      ]
    },
    {
      "id": 17,
      "type": "datum_point",
      "name": "PILLAR_PNTS",
      "items": [
        {
          "id": 18,
          "type": "point",
          "name": "SPP1",
          "origin": [
            31,
            90,
            -140
          ]
        },
        {
          "id": 19,
          "type": "point",
          "name": "SPP2",
          "origin": [
            -31,
            90,
            -140
          ]
        },
        {
          "id": 20,
          "type": "point",
          "name": "SPP3",
          "origin": [
            -31,
            -90,
            -140
          ]
        },
        {
          "id": 21,
          "type": "point",
          "name": "SPP4",
          "origin": [
            31,
            -90,
            -140
          ]
        }
      ]
    },
    {
      "id": 22,
      "type": "datum_plane",
      "name": "side",
      "items": [
        {
          "id": 23,
          "type": "surface",
          "name": "side",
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
      "id": 24,
      "type": "datum_plane",
      "name": "ERP_TOP",
      "items": [
        {
          "id": 25,
          "type": "surface",
          "name": "ERP_TOP",
          "surface": "plane",
          "origin": [
            0,
            0,
            -100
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
      "id": 26,
      "type": "datum_plane",
      "name": "BP_TOP",
      "items": [
        {
          "id": 27,
          "type": "surface",
          "name": "BP_TOP",
          "surface": "plane",
          "origin": [
            0,
            0,
            -140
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
      "id": 28,
      "type": "datum_plane",
      "name": "OVER_BOTTOM",
      "items": [
        {
          "id": 29,
          "type": "surface",
          "name": "OVER_BOTTOM",
          "surface": "plane",
          "origin": [
            0,
            0,
            -60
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
      "id": 30,
      "type": "datum_plane",
      "name": "RP1_X",
      "items": [
        {
          "id": 31,
          "type": "surface",
          "name": "RP1_X",
          "surface": "plane",
          "origin": [
            62,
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
      "id": 32,
      "type": "datum_plane",
      "name": "RP1_Y",
      "items": [
        {
          "id": 33,
          "type": "surface",
          "name": "RP1_Y",
          "surface": "plane",
          "origin": [
            0,
            136,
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
      "id": 34,
      "type": "datum_plane",
      "name": "RP3_X",
      "items": [
        {
          "id": 35,
          "type": "surface",
          "name": "RP3_X",
          "surface": "plane",
          "origin": [
            -62,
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
      "id": 36,
      "type": "datum_plane",
      "name": "RP3_Y",
      "items": [
        {
          "id": 37,
          "type": "surface",
          "name": "RP3_Y",
          "surface": "plane",
          "origin": [
            0,
            -136,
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
      "id": 38,
      "type": "datum_plane",
      "name": "RP2_X",
      "items": [
        {
          "id": 39,
          "type": "surface",
          "name": "RP2_X",
          "surface": "plane",
          "origin": [
            -62,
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
      "id": 112,
      "type": "datum_plane",
      "name": "RP2_Y",
      "items": [
        {
          "id": 113,
          "type": "surface",
          "name": "RP2_Y",
          "surface": "plane",
          "origin": [
            0,
            136,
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
      "id": 114,
      "type": "datum_plane",
      "name": "RP4_X",
      "items": [
        {
          "id": 115,
          "type": "surface",
          "name": "RP4_X",
          "surface": "plane",
          "origin": [
            62,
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
      "id": 116,
      "type": "datum_plane",
      "name": "RP4_Y",
      "items": [
        {
          "id": 117,
          "type": "surface",
          "name": "RP4_Y",
          "surface": "plane",
          "origin": [
            0,
            -136,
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
      "id": 100,
      "type": "component",
      "name": "STOP_PIN",
      "component": {
        "model": "stop_pin.prt",
        "constraints": [
          {
            "type": "align",
            "asm_ref": "BP_TOP",
            "comp_ref": "TOP"
          },
          {
            "type": "align",
            "asm_ref": "RP1_X",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "RP1_Y",
            "comp_ref": "FRONT"
          }
        ],
        "when": "SPACE_BLOCK != \"NO\" & EJPLT != \"NO\" & STOP_PIN != \"NO\""
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "LIMITED_PIN",
      "component": {
        "model": "limited_pin.prt",
        "constraints": [
          {
            "type": "align",
            "asm_ref": "ERP_TOP",
            "comp_ref": "TOP"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset_dimension": "d35"
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset_dimension": "d33"
          }
        ],
        "when": "LIMIT_PIN != \"NO\" & SPACE_BLOCK != \"NO\" & EJPLT != \"NO\""
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "SCREW_LIMPIN",
      "component": {
        "model": "screw_limpin.prt",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "101:TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d29"
          },
          {
            "type": "align",
            "asm_ref": "101:RIGHT",
            "comp_ref": "RIGHT"
          },
          {
            "type": "mate",
            "asm_ref": "101:FRONT",
            "comp_ref": "FRONT"
          }
        ],
        "when": "LIMIT_PIN != \"NO\" & SPACE_BLOCK != \"NO\" & EJPLT != \"NO\""
      }
    },
    {
      "id": 103,
      "type": "component",
      "name": "SPRING_RT1",
      "component": {
        "model": "spring_rt1.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ERP_TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d27"
          },
          {
            "type": "align",
            "asm_ref": "RP1_X",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "RP1_Y",
            "comp_ref": "FRONT"
          }
        ],
        "when": "RP_SPRING != \"NO\" & SPACE_BLOCK != \"NO\" & EJPLT != \"NO\""
      }
    },
    {
      "id": 104,
      "type": "component",
      "name": "SPRING_RT2",
      "component": {
        "model": "spring_rt2.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ERP_TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d28"
          },
          {
            "type": "align_offset",
            "asm_ref": "RP3_X",
            "comp_ref": "RIGHT",
            "offset_dimension": "d34"
          },
          {
            "type": "align_offset",
            "asm_ref": "RP3_Y",
            "comp_ref": "FRONT",
            "offset_dimension": "d32"
          }
        ],
        "when": "ROD_SPRING != \"NO\" & SPACE_BLOCK != \"NO\" & EJPLT != \"NO\""
      }
    },
    {
      "id": 105,
      "type": "component",
      "name": "SPRING_GP",
      "component": {
        "model": "spring_gp.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ERP_TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d28"
          },
          {
            "type": "align_offset",
            "asm_ref": "RP3_X",
            "comp_ref": "RIGHT",
            "offset_dimension": "d34"
          },
          {
            "type": "align_offset",
            "asm_ref": "RP3_Y",
            "comp_ref": "FRONT",
            "offset_dimension": "d32"
          }
        ],
        "when": "ROD_SPRING != \"NO\" & SPACE_BLOCK != \"NO\" & EJPLT != \"NO\""
      }
    },
    {
      "id": 106,
      "type": "component",
      "name": "STOP_PIN",
      "component": {
        "model": "stop_pin.prt",
        "constraints": [
          {
            "type": "align",
            "asm_ref": "BP_TOP",
            "comp_ref": "TOP"
          },
          {
            "type": "align",
            "asm_ref": "RP2_X",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "RP2_Y",
            "comp_ref": "FRONT"
          }
        ],
        "when": "SPACE_BLOCK != \"NO\" & EJPLT != \"NO\" & STOP_PIN != \"NO\""
      }
    },
    {
      "id": 107,
      "type": "component",
      "name": "STOP_PIN",
      "component": {
        "model": "stop_pin.prt",
        "constraints": [
          {
            "type": "align",
            "asm_ref": "BP_TOP",
            "comp_ref": "TOP"
          },
          {
            "type": "align",
            "asm_ref": "RP3_X",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "RP3_Y",
            "comp_ref": "FRONT"
          }
        ],
        "when": "SPACE_BLOCK != \"NO\" & EJPLT != \"NO\" & STOP_PIN != \"NO\""
      }
    },
    {
      "id": 108,
      "type": "component",
      "name": "STOP_PIN",
      "component": {
        "model": "stop_pin.prt",
        "constraints": [
          {
            "type": "align",
            "asm_ref": "BP_TOP",
            "comp_ref": "TOP"
          },
          {
            "type": "align",
            "asm_ref": "RP4_X",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "RP4_Y",
            "comp_ref": "FRONT"
          }
        ],
        "when": "SPACE_BLOCK != \"NO\" & EJPLT != \"NO\" & STOP_PIN != \"NO\""
      }
    },
    {
      "id": 109,
      "type": "component",
      "name": "SPRING_RT1",
      "component": {
        "model": "spring_rt1.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ERP_TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d27"
          },
          {
            "type": "align",
            "asm_ref": "RP2_X",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "RP2_Y",
            "comp_ref": "FRONT"
          }
        ],
        "when": "RP_SPRING != \"NO\" & SPACE_BLOCK != \"NO\" & EJPLT != \"NO\""
      }
    },
    {
      "id": 110,
      "type": "component",
      "name": "SPRING_RT1",
      "component": {
        "model": "spring_rt1.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ERP_TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d27"
          },
          {
            "type": "align",
            "asm_ref": "RP3_X",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "RP3_Y",
            "comp_ref": "FRONT"
          }
        ],
        "when": "RP_SPRING != \"NO\" & SPACE_BLOCK != \"NO\" & EJPLT != \"NO\""
      }
    },
    {
      "id": 111,
      "type": "component",
      "name": "SPRING_RT1",
      "component": {
        "model": "spring_rt1.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ERP_TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d27"
          },
          {
            "type": "align",
            "asm_ref": "RP4_X",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "RP4_Y",
            "comp_ref": "FRONT"
          }
        ],
        "when": "RP_SPRING != \"NO\" & SPACE_BLOCK != \"NO\" & EJPLT != \"NO\""
      }
    },
    {
      "id": 118,
      "type": "datum_axis",
      "name": "MOLD_AXIS",
      "items": [
        {
          "id": 119,
          "type": "axis",
          "name": "MOLD_AXIS",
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
    }
  ],
  "dimensions": [
    {
      "id": 120,
      "symbol": "d20",
      "value": 100.0,
      "feature": 24,
      "drives": {
        "datum": "ERP_TOP",
        "along": "-z"
      }
    },
    {
      "id": 121,
      "symbol": "d21",
      "value": 140.0,
      "feature": 26,
      "drives": {
        "datum": "BP_TOP",
        "along": "-z"
      }
    },
    {
      "id": 122,
      "symbol": "d22",
      "value": 62.0,
      "feature": 30,
      "drives": {
        "datum": "RP1_X",
        "along": "+x"
      }
    },
    {
      "id": 123,
      "symbol": "d23",
      "value": 136.0,
      "feature": 32,
      "drives": {
        "datum": "RP1_Y",
        "along": "+y"
      }
    },
    {
      "id": 124,
      "symbol": "d24",
      "value": 62.0,
      "feature": 34,
      "drives": {
        "datum": "RP3_X",
        "along": "-x"
      }
    },
    {
      "id": 125,
      "symbol": "d25",
      "value": 136.0,
      "feature": 36,
      "drives": {
        "datum": "RP3_Y",
        "along": "-y"
      }
    },
    {
      "id": 126,
      "symbol": "d26",
      "value": 15.0,
      "feature": 24
    },
    {
      "id": 127,
      "symbol": "d27",
      "value": 57.0,
      "feature": 24
    },
    {
      "id": 128,
      "symbol": "d28",
      "value": 57.0,
      "feature": 24
    },
    {
      "id": 129,
      "symbol": "d29",
      "value": -11.0,
      "feature": 24
    },
    {
      "id": 130,
      "symbol": "d50",
      "value": 62.0,
      "feature": 38,
      "drives": {
        "datum": "RP2_X",
        "along": "-x"
      }
    },
    {
      "id": 131,
      "symbol": "d51",
      "value": 136.0,
      "feature": 112,
      "drives": {
        "datum": "RP2_Y",
        "along": "+y"
      }
    },
    {
      "id": 132,
      "symbol": "d52",
      "value": 62.0,
      "feature": 114,
      "drives": {
        "datum": "RP4_X",
        "along": "+x"
      }
    },
    {
      "id": 133,
      "symbol": "d53",
      "value": 136.0,
      "feature": 116,
      "drives": {
        "datum": "RP4_Y",
        "along": "-y"
      }
    },
    {
      "id": 134,
      "symbol": "d30",
      "value": 0.0,
      "feature": 24,
      "kind": "angular",
      "drives": {
        "components": [
          100,
          101,
          103,
          104,
          105,
          106,
          107,
          108,
          109,
          110,
          111
        ],
        "about": "MOLD_AXIS",
        "turn": [
          "SPP1",
          "SPP2",
          "SPP3",
          "SPP4"
        ]
      }
    },
    {
      "id": 135,
      "symbol": "d31",
      "value": 60.0,
      "feature": 28,
      "drives": {
        "datum": "OVER_BOTTOM",
        "along": "-z"
      }
    },
    {
      "id": 136,
      "symbol": "d33",
      "value": 30.0,
      "feature": 11
    },
    {
      "id": 137,
      "symbol": "d35",
      "value": 27.900000000000002,
      "feature": 22
    },
    {
      "id": 138,
      "symbol": "d32",
      "value": 272.0,
      "feature": 36
    },
    {
      "id": 139,
      "symbol": "d34",
      "value": 62.0,
      "feature": 34
    },
    {
      "id": 140,
      "symbol": "d40",
      "value": 31.0,
      "feature": 17,
      "drives": {
        "datum": "SPP1",
        "along": "+x"
      }
    },
    {
      "id": 141,
      "symbol": "d41",
      "value": 90.0,
      "feature": 17,
      "drives": {
        "datum": "SPP1",
        "along": "+y"
      }
    },
    {
      "id": 142,
      "symbol": "d42",
      "value": 31.0,
      "feature": 17,
      "drives": {
        "datum": "SPP2",
        "along": "-x"
      }
    },
    {
      "id": 143,
      "symbol": "d43",
      "value": 90.0,
      "feature": 17,
      "drives": {
        "datum": "SPP2",
        "along": "+y"
      }
    },
    {
      "id": 144,
      "symbol": "d44",
      "value": 31.0,
      "feature": 17,
      "drives": {
        "datum": "SPP3",
        "along": "-x"
      }
    },
    {
      "id": 145,
      "symbol": "d45",
      "value": 90.0,
      "feature": 17,
      "drives": {
        "datum": "SPP3",
        "along": "-y"
      }
    },
    {
      "id": 146,
      "symbol": "d46",
      "value": 31.0,
      "feature": 17,
      "drives": {
        "datum": "SPP4",
        "along": "+x"
      }
    },
    {
      "id": 147,
      "symbol": "d47",
      "value": 90.0,
      "feature": 17,
      "drives": {
        "datum": "SPP4",
        "along": "-y"
      }
    }
  ],
  "relations": [
    "DEFAULT EJ_STROKE = min(20, (d20 - d31))",
    "DEFAULT d2:104 = if(d0:105 + 1 <= 3, 6, if(d0:105 + 1 <= 4, 8, if(d0:105 + 1 <= 5, 10, if(d0:105 + 1 <= 6, 12, if(d0:105 + 1 <= 8, 16, if(d0:105 + 1 <= 10, 20, if(d0:105 + 1 <= 12.5, 25, if(d0:105 + 1 <= 15, 30, if(d0:105 + 1 <= 17.5, 35, if(d0:105 + 1 <= 20, 40, if(d0:105 + 1 <= 25, 50, 60)))))))))))",
    "DEFAULT d3:104 = if(d0:105 + 1 <= 3, 1.2, if(d0:105 + 1 <= 4, 1.6, if(d0:105 + 1 <= 5, 2, if(d0:105 + 1 <= 6, 2.4, if(d0:105 + 1 <= 8, 3, if(d0:105 + 1 <= 10, 3.5, if(d0:105 + 1 <= 12.5, 4, if(d0:105 + 1 <= 15, 4, if(d0:105 + 1 <= 17.5, 5, if(d0:105 + 1 <= 20, 5.5, if(d0:105 + 1 <= 25, 6.5, 8)))))))))))",
    "DEFAULT d4:104 = if(d0:105 + 1 <= 3, 1.5, if(d0:105 + 1 <= 4, 2, if(d0:105 + 1 <= 5, 2.5, if(d0:105 + 1 <= 6, 3, if(d0:105 + 1 <= 8, 4, if(d0:105 + 1 <= 10, 5, if(d0:105 + 1 <= 12.5, 6.25, if(d0:105 + 1 <= 15, 7.5, if(d0:105 + 1 <= 17.5, 8.75, if(d0:105 + 1 <= 20, 10, if(d0:105 + 1 <= 25, 12.5, 15)))))))))))",
    "DEFAULT d5:104 = if(d0:105 + 1 <= 3, 7, if(d0:105 + 1 <= 4, 9, if(d0:105 + 1 <= 5, 11, if(d0:105 + 1 <= 6, 13, if(d0:105 + 1 <= 8, 17, if(d0:105 + 1 <= 10, 22, if(d0:105 + 1 <= 12.5, 27, if(d0:105 + 1 <= 15, 32, if(d0:105 + 1 <= 17.5, 37, if(d0:105 + 1 <= 20, 42, if(d0:105 + 1 <= 25, 52, 62)))))))))))",
    "DEFAULT DIAMETER:104 = if(d0:105 + 1 <= 3, \"6\", if(d0:105 + 1 <= 4, \"8\", if(d0:105 + 1 <= 5, \"10\", if(d0:105 + 1 <= 6, \"12\", if(d0:105 + 1 <= 8, \"16\", if(d0:105 + 1 <= 10, \"20\", if(d0:105 + 1 <= 12.5, \"25\", if(d0:105 + 1 <= 15, \"30\", if(d0:105 + 1 <= 17.5, \"35\", if(d0:105 + 1 <= 20, \"40\", if(d0:105 + 1 <= 25, \"50\", \"60\")))))))))))",
    "DEFAULT PITCH:104 = if(d0:105 + 1 <= 3, \"2.2\", if(d0:105 + 1 <= 4, \"3\", if(d0:105 + 1 <= 5, \"3.7\", if(d0:105 + 1 <= 6, \"4.4\", if(d0:105 + 1 <= 8, \"5.6\", if(d0:105 + 1 <= 10, \"6.6\", if(d0:105 + 1 <= 12.5, \"7.7\", if(d0:105 + 1 <= 15, \"7.9\", if(d0:105 + 1 <= 17.5, \"9.8\", if(d0:105 + 1 <= 20, \"10.8\", if(d0:105 + 1 <= 25, \"12.9\", \"15.8\")))))))))))",
    "DEFAULT ORD_NUMBER:104 = if(d0:105 + 1 <= 3, \"SWL6\", if(d0:105 + 1 <= 4, \"SWL8\", if(d0:105 + 1 <= 5, \"SWL10\", if(d0:105 + 1 <= 6, \"SWL12\", if(d0:105 + 1 <= 8, \"SWL16\", if(d0:105 + 1 <= 10, \"SWL20\", if(d0:105 + 1 <= 12.5, \"SWL25\", if(d0:105 + 1 <= 15, \"SWL30\", if(d0:105 + 1 <= 17.5, \"SWL35\", if(d0:105 + 1 <= 20, \"SWL40\", if(d0:105 + 1 <= 25, \"SWL50\", \"SWL60\"))))))))))) + \"x\" + str(d0:104)",
    "DEFAULT TEMPLATE_SPRING:104 = if(d0:105 + 1 <= 3, \"SWL6\", if(d0:105 + 1 <= 4, \"SWL8\", if(d0:105 + 1 <= 5, \"SWL10\", if(d0:105 + 1 <= 6, \"SWL12\", if(d0:105 + 1 <= 8, \"SWL16\", if(d0:105 + 1 <= 10, \"SWL20\", if(d0:105 + 1 <= 12.5, \"SWL25\", if(d0:105 + 1 <= 15, \"SWL30\", if(d0:105 + 1 <= 17.5, \"SWL35\", if(d0:105 + 1 <= 20, \"SWL40\", if(d0:105 + 1 <= 25, \"SWL50\", \"SWL60\"))))))))))) + \"x60/3\"",
    "d27 = (d0:103 - d1:103)",
    "d28 = (d0:104 - d1:104)",
    "d1:105 = (d0:104 - d1:104) - min(max(EJ_STROKE, 0), (d20 - d31))",
    "IF exists(\"d1:102\")",
    "d29 = -(d26 - d1:102)",
    "d2:102 = if(d26 - d1:102 + LIMIT_PIN_HOLD >= 120, 120, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 110, 110, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 100, 100, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 90, 90, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 80, 80, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 70, 70, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 65, 65, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 60, 60, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 55, 55, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 50, 50, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 45, 45, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 40, 40, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 35, 35, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 30, 30, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 25, 25, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 20, 20, if(d26 - d1:102 + LIMIT_PIN_HOLD >= 16, 16, 12)))))))))))))))))",
    "ENDIF",
    "IF exists(\"d10:101\")",
    "d10:101 = max((d20 - d31) - EJ_STROKE, LIMIT_PIN_HOLD + 1)",
    "ENDIF",
    "LIMIT_PIN = if((d20 - d31) - EJ_STROKE >= LIMIT_PIN_HOLD + 1, \"YES\", \"NO\")",
    "ROD_SPRING = if(ROD_ROOM > 0 & (d0:104 - d1:104) >= (d20 - d31) & d20 - (d0:104 - d1:104) >= SPRING_CEILING, \"YES\", \"NO\")",
    "RP_SPRING = if(d2:103 - 2 * d4:103 >= RP_DIA + 0.5 & RP_ROOM > 0 & (d0:103 - d1:103) >= (d20 - d31) & d20 - (d0:103 - d1:103) >= RP_CEILING & (LIMIT_PIN == \"YES\" | ROD_SPRING == \"YES\" | d1:103 + (d20 - d31) <= num(MAXRATIO:103, 0) * d0:103), \"YES\", \"NO\")",
    "d33 = LIMIT_PIN_Y",
    "d35 = LIMIT_PIN_X",
    "d32 = d25 + ROD_AT_Y",
    "d34 = d24 + ROD_AT_X",
    "d40 = PILLAR_X",
    "d41 = PILLAR_Y",
    "d42 = PILLAR_X",
    "d43 = PILLAR_Y",
    "d44 = PILLAR_X",
    "d45 = PILLAR_Y",
    "d46 = PILLAR_X",
    "d47 = PILLAR_Y"
  ]
}
