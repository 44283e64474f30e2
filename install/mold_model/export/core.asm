{
  "format": "tarnis-model 1",
  "name": "core",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "CORE"
    },
    {
      "name": "SUPPLIER_EJP",
      "type": "string",
      "value": ""
    },
    {
      "name": "TYPE_EJP",
      "type": "string",
      "value": ""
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
      "name": "TOP",
      "items": [
        {
          "id": 10,
          "type": "surface",
          "name": "TOP",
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
      "name": "FRONT",
      "items": [
        {
          "id": 12,
          "type": "surface",
          "name": "FRONT",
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
      "type": "datum_plane",
      "name": "SIDE",
      "items": [
        {
          "id": 14,
          "type": "surface",
          "name": "SIDE",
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
      "name": "ADTM1",
      "items": [
        {
          "id": 16,
          "type": "surface",
          "name": "ADTM1",
          "surface": "plane",
          "origin": [
            0,
            0,
            -115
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
      "name": "ADTM2",
      "items": [
        {
          "id": 18,
          "type": "surface",
          "name": "ADTM2",
          "surface": "plane",
          "origin": [
            0,
            0,
            -165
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
      "id": 19,
      "type": "datum_point",
      "name": "EJ_PNT1",
      "items": [
        {
          "id": 20,
          "type": "point",
          "name": "PNT1",
          "origin": [
            40,
            60,
            0
          ]
        },
        {
          "id": 21,
          "type": "point",
          "name": "PNT2",
          "origin": [
            -40,
            60,
            -2
          ]
        },
        {
          "id": 22,
          "type": "point",
          "name": "PNT3",
          "origin": [
            -40,
            -60,
            0
          ]
        },
        {
          "id": 23,
          "type": "point",
          "name": "PNT4",
          "origin": [
            40,
            -60,
            -5
          ]
        }
      ]
    },
    {
      "id": 24,
      "type": "datum_point",
      "name": "EJ_PNT2",
      "items": [
        {
          "id": 25,
          "type": "point",
          "name": "PNT5",
          "origin": [
            0,
            40,
            -3
          ]
        },
        {
          "id": 26,
          "type": "point",
          "name": "PNT6",
          "origin": [
            0,
            -40,
            -3
          ]
        }
      ]
    },
    {
      "id": 27,
      "type": "datum_point",
      "name": "EJ_PNT3",
      "items": [
        {
          "id": 28,
          "type": "point",
          "name": "PNT7",
          "origin": [
            60,
            0,
            -4
          ]
        },
        {
          "id": 29,
          "type": "point",
          "name": "PNT8",
          "origin": [
            -60,
            0,
            -4
          ]
        }
      ]
    },
    {
      "id": 30,
      "type": "datum_point",
      "name": "EJ_PNT4",
      "items": [
        {
          "id": 31,
          "type": "point",
          "name": "PNT9",
          "origin": [
            20,
            0,
            0
          ]
        },
        {
          "id": 32,
          "type": "point",
          "name": "PNT10",
          "origin": [
            -20,
            0,
            0
          ]
        }
      ]
    },
    {
      "id": 46,
      "type": "component",
      "name": "CORE_PLATE",
      "component": {
        "model": "core_plate.asm"
      }
    },
    {
      "id": 48,
      "type": "component",
      "name": "CORE_COMP",
      "component": {
        "model": "core_comp.asm"
      }
    },
    {
      "id": 49,
      "type": "component",
      "name": "CORE_SCREW",
      "component": {
        "model": "core_screw.asm"
      }
    },
    {
      "id": 50,
      "type": "component",
      "name": "CORE_ELSE",
      "component": {
        "model": "core_else.asm"
      }
    },
    {
      "id": 54,
      "type": "component",
      "name": "LIFTER",
      "component": {
        "model": "lifter.asm"
      }
    },
    {
      "id": 100,
      "type": "component",
      "name": "CORE_INSERT",
      "component": {
        "model": "core_insert.asm"
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "CORE_COOL_CURVE",
      "component": {
        "model": "core_cool_curve.prt"
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "EYEBLOT_CR",
      "component": {
        "model": "eyeblot_cr.prt",
        "placement": {
          "origin": [
            125,
            0,
            -30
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
            "asm_ref": "46/64:RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d110"
          },
          {
            "type": "align",
            "asm_ref": "46/64:FRONT",
            "comp_ref": "FRONT"
          },
          {
            "type": "align_offset",
            "asm_ref": "46/64:top",
            "comp_ref": "TOP",
            "offset_dimension": "d111"
          }
        ]
      }
    }
  ],
  "dimensions": [
    {
      "id": 33,
      "symbol": "d101",
      "value": 115.0,
      "feature": 15,
      "drives": {
        "datum": "ADTM1",
        "along": "-z"
      }
    },
    {
      "id": 34,
      "symbol": "d102",
      "value": 165.0,
      "feature": 17,
      "drives": {
        "datum": "ADTM2",
        "along": "-z"
      }
    },
    {
      "id": 35,
      "symbol": "d110",
      "value": 125.0,
      "feature": 13
    },
    {
      "id": 36,
      "symbol": "d111",
      "value": -30.0,
      "feature": 13
    }
  ],
  "relations": [
    "d141:48 = d14:46:64",
    "d110 = d16:46:64 / 2",
    "d111 = -if(d273:46:64 > num(EYEBOLT_DIA:46:64, 12) / 2 + 2 & d273:46:64 < d15:46:64 - num(EYEBOLT_DIA:46:64, 12) / 2 - 2, d273:46:64, d15:46:64 / 2)"
  ]
}
