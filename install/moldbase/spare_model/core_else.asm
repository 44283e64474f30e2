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
      "value": "NO"
    },
    {
      "name": "SPACE_BLOCK",
      "type": "string",
      "value": "NO"
    },
    {
      "name": "EJPLT",
      "type": "string",
      "value": "NO"
    },
    {
      "name": "T_StopPin",
      "type": "string",
      "value": "0"
    },
    {
      "name": "EJ_STROKE",
      "type": "real",
      "value": 0.0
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
      "value": "NO"
    },
    {
      "name": "ROD_SPRING",
      "type": "string",
      "value": "NO"
    },
    {
      "name": "LIMIT_PIN",
      "type": "string",
      "value": "NO"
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
      "type": "datum_plane",
      "name": "side",
      "items": [
        {
          "id": 18,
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
      "id": 19,
      "type": "datum_plane",
      "name": "ERP_TOP",
      "items": [
        {
          "id": 20,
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
      "id": 21,
      "type": "datum_plane",
      "name": "BP_TOP",
      "items": [
        {
          "id": 22,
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
      "id": 23,
      "type": "datum_plane",
      "name": "OVER_BOTTOM",
      "items": [
        {
          "id": 24,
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
      "id": 25,
      "type": "datum_plane",
      "name": "RP1_X",
      "items": [
        {
          "id": 26,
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
      "id": 27,
      "type": "datum_plane",
      "name": "RP1_Y",
      "items": [
        {
          "id": 28,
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
      "id": 29,
      "type": "datum_plane",
      "name": "RP3_X",
      "items": [
        {
          "id": 30,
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
      "id": 31,
      "type": "datum_plane",
      "name": "RP3_Y",
      "items": [
        {
          "id": 32,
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
      "id": 33,
      "type": "datum_plane",
      "name": "RP2_X",
      "items": [
        {
          "id": 34,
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
      "id": 35,
      "type": "datum_plane",
      "name": "RP2_Y",
      "items": [
        {
          "id": 36,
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
      "id": 37,
      "type": "datum_plane",
      "name": "RP4_X",
      "items": [
        {
          "id": 38,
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
      "id": 39,
      "type": "datum_plane",
      "name": "RP4_Y",
      "items": [
        {
          "id": 100,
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
      "id": 101,
      "type": "datum_axis",
      "name": "MOLD_AXIS",
      "items": [
        {
          "id": 102,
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
      "id": 103,
      "symbol": "d20",
      "value": 100.0,
      "feature": 19,
      "drives": {
        "datum": "ERP_TOP",
        "along": "-z"
      }
    },
    {
      "id": 104,
      "symbol": "d21",
      "value": 140.0,
      "feature": 21,
      "drives": {
        "datum": "BP_TOP",
        "along": "-z"
      }
    },
    {
      "id": 105,
      "symbol": "d22",
      "value": 62.0,
      "feature": 25,
      "drives": {
        "datum": "RP1_X",
        "along": "+x"
      }
    },
    {
      "id": 106,
      "symbol": "d23",
      "value": 136.0,
      "feature": 27,
      "drives": {
        "datum": "RP1_Y",
        "along": "+y"
      }
    },
    {
      "id": 107,
      "symbol": "d24",
      "value": 62.0,
      "feature": 29,
      "drives": {
        "datum": "RP3_X",
        "along": "-x"
      }
    },
    {
      "id": 108,
      "symbol": "d25",
      "value": 136.0,
      "feature": 31,
      "drives": {
        "datum": "RP3_Y",
        "along": "-y"
      }
    },
    {
      "id": 109,
      "symbol": "d26",
      "value": 15.0,
      "feature": 19
    },
    {
      "id": 110,
      "symbol": "d27",
      "value": 57.0,
      "feature": 19
    },
    {
      "id": 111,
      "symbol": "d28",
      "value": 57.0,
      "feature": 19
    },
    {
      "id": 112,
      "symbol": "d29",
      "value": -11.0,
      "feature": 19
    },
    {
      "id": 113,
      "symbol": "d50",
      "value": 62.0,
      "feature": 33,
      "drives": {
        "datum": "RP2_X",
        "along": "-x"
      }
    },
    {
      "id": 114,
      "symbol": "d51",
      "value": 136.0,
      "feature": 35,
      "drives": {
        "datum": "RP2_Y",
        "along": "+y"
      }
    },
    {
      "id": 115,
      "symbol": "d52",
      "value": 62.0,
      "feature": 37,
      "drives": {
        "datum": "RP4_X",
        "along": "+x"
      }
    },
    {
      "id": 116,
      "symbol": "d53",
      "value": 136.0,
      "feature": 39,
      "drives": {
        "datum": "RP4_Y",
        "along": "-y"
      }
    },
    {
      "id": 117,
      "symbol": "d30",
      "value": 0.0,
      "feature": 19,
      "kind": "angular"
    },
    {
      "id": 118,
      "symbol": "d31",
      "value": 60.0,
      "feature": 23,
      "drives": {
        "datum": "OVER_BOTTOM",
        "along": "-z"
      }
    }
  ]
}
