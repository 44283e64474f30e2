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
    },
    {
      "name": "EJS_RPX",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_HLS",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_RPD",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_RPS",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_EGPS",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_EPSS",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_HEAD",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_RP_R",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_EGP_R",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_EPS_R",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X1",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y1",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X2",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y2",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X3",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y3",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X4",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y4",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X5",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y5",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X6",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y6",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X7",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y7",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X8",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y8",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X9",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y9",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X10",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y10",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X11",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y11",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X12",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y12",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X13",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y13",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X14",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y14",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X15",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y15",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X16",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y16",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X17",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y17",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X18",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y18",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X19",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y19",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X20",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y20",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X21",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y21",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X22",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y22",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_X23",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_Y23",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P1",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P2",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P3",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P4",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P5",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P6",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P7",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P8",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P9",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P10",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P11",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P12",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_P13",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_L1",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_L2",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_L3",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_L4",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_L5",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_L6",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_L7",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_L8",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_L9",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_L10",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "EJS_L11",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PX1",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PY1",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_OK1",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PX2",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PY2",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_OK2",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PX3",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PY3",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_OK3",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PX4",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PY4",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_OK4",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PX5",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PY5",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_OK5",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PX6",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_PY6",
      "type": "real",
      "value": 0.0
    },
    {
      "name": "ROD_OK6",
      "type": "real",
      "value": 0.0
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
    "EJS_RPX = abs(d29:48)",
    "EJS_HLS = d12:48",
    "EJS_RPD = RP_DIA:50",
    "EJS_RPS = RP_QTY:50",
    "EJS_EGPS = if(num(EGPIN1_ID:48, 0) >= 1, num(EGP_COUNT:48, 0), 0)",
    "EJS_EPSS = num(SCREWEP_COUNT:48, 0)",
    "EJS_HEAD = if(EJS_RPD <= 10, 8, if(EJS_RPD <= 12, 9, if(EJS_RPD <= 15, 10.5, if(EJS_RPD <= 16, 11, 13))))",
    "EJS_RP_R = max(10, EJS_HEAD, if(EJS_RPD + 0.5 <= 12.5, 12.5, 0))",
    "EJS_EGP_R = if(EJS_RPD <= 10, 12, if(EJS_RPD <= 12, 15, if(EJS_RPD <= 15, 17, if(EJS_RPD <= 16, 17, 20.5))))",
    "EJS_EPS_R = if(EJS_RPD <= 10, 5.5, if(EJS_RPD <= 12, 7, if(EJS_RPD <= 15, 7, if(EJS_RPD <= 16, 8.75, 10))))",
    "EJS_X1 = 0.5 * EJS_RPX",
    "EJS_Y1 = 0.6 * EJS_HLS",
    "EJS_X2 = 0.45 * EJS_RPX",
    "EJS_Y2 = 0.2 * EJS_HLS",
    "EJS_X3 = 0.4 * EJS_RPX",
    "EJS_Y3 = 0.45 * EJS_HLS",
    "EJS_X4 = 0.45 * EJS_RPX",
    "EJS_Y4 = 0.1 * EJS_HLS",
    "EJS_X5 = 0.3 * EJS_RPX",
    "EJS_Y5 = 0.25 * EJS_HLS",
    "EJS_X6 = 0.3 * EJS_RPX",
    "EJS_Y6 = 0.8 * EJS_HLS",
    "EJS_X7 = 0.55 * EJS_RPX",
    "EJS_Y7 = 0.4 * EJS_HLS",
    "EJS_X8 = 0.65 * EJS_RPX",
    "EJS_Y8 = 0.2 * EJS_HLS",
    "EJS_X9 = 0.45 * EJS_RPX",
    "EJS_Y9 = 0.85 * EJS_HLS",
    "EJS_X10 = 0.55 * EJS_RPX",
    "EJS_Y10 = 0.8 * EJS_HLS",
    "EJS_X11 = 0.4 * EJS_RPX",
    "EJS_Y11 = 0.4 * EJS_HLS",
    "EJS_X12 = 0.85 * EJS_RPX",
    "EJS_Y12 = 0.1 * EJS_HLS",
    "EJS_X13 = 0.55 * EJS_RPX",
    "EJS_Y13 = 0.5 * EJS_HLS",
    "EJS_X14 = 0.55 * EJS_RPX",
    "EJS_Y14 = 0.45 * EJS_HLS",
    "EJS_X15 = 0.3 * EJS_RPX",
    "EJS_Y15 = 0.75 * EJS_HLS",
    "EJS_X16 = 0.35 * EJS_RPX",
    "EJS_Y16 = 0.1 * EJS_HLS",
    "EJS_X17 = 0.65 * EJS_RPX",
    "EJS_Y17 = 0.1 * EJS_HLS",
    "EJS_X18 = 0.3 * EJS_RPX",
    "EJS_Y18 = 0.1 * EJS_HLS",
    "EJS_X19 = 0.55 * EJS_RPX",
    "EJS_Y19 = 0.2 * EJS_HLS",
    "EJS_X20 = 0.5 * EJS_RPX",
    "EJS_Y20 = 0.8 * EJS_HLS",
    "EJS_X21 = 0.5 * EJS_RPX",
    "EJS_Y21 = 0.4 * EJS_HLS",
    "EJS_X22 = 0.45 * EJS_RPX",
    "EJS_Y22 = 0 * EJS_HLS",
    "EJS_X23 = 0.45 * EJS_RPX",
    "EJS_Y23 = 0.05 * EJS_HLS",
    "EJS_P1 = if(EJS_X1 >= 16.5 & EJS_Y1 >= 16.5 & EJS_X1 + 15.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y1 + 15.5 + 2 <= EJS_HLS & sqrt((EJS_X1 - abs(d29:48)) * (EJS_X1 - abs(d29:48)) + (EJS_Y1 - abs(d30:48)) * (EJS_Y1 - abs(d30:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X1 - abs(d31:48)) * (EJS_X1 - abs(d31:48)) + (EJS_Y1 - abs(d32:48)) * (EJS_Y1 - abs(d32:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X1 - abs(d33:48)) * (EJS_X1 - abs(d33:48)) + (EJS_Y1 - abs(d34:48)) * (EJS_Y1 - abs(d34:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X1 - abs(d35:48)) * (EJS_X1 - abs(d35:48)) + (EJS_Y1 - abs(d36:48)) * (EJS_Y1 - abs(d36:48))) >= EJS_RP_R + 15.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X1 - abs(d37:48)) * (EJS_X1 - abs(d37:48)) + (EJS_Y1 - abs(d38:48)) * (EJS_Y1 - abs(d38:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X1 - abs(d39:48)) * (EJS_X1 - abs(d39:48)) + (EJS_Y1 - abs(d40:48)) * (EJS_Y1 - abs(d40:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X1 - abs(d41:48)) * (EJS_X1 - abs(d41:48)) + (EJS_Y1 - abs(d42:48)) * (EJS_Y1 - abs(d42:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X1 - abs(d43:48)) * (EJS_X1 - abs(d43:48)) + (EJS_Y1 - abs(d44:48)) * (EJS_Y1 - abs(d44:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X1 - abs(d45:48)) * (EJS_X1 - abs(d45:48)) + (EJS_Y1 - abs(d46:48)) * (EJS_Y1 - abs(d46:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X1 - abs(d47:48)) * (EJS_X1 - abs(d47:48)) + (EJS_Y1 - abs(d48:48)) * (EJS_Y1 - abs(d48:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X1 - abs(d49:48)) * (EJS_X1 - abs(d49:48)) + (EJS_Y1 - abs(d50:48)) * (EJS_Y1 - abs(d50:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X1 - abs(d51:48)) * (EJS_X1 - abs(d51:48)) + (EJS_Y1 - abs(d52:48)) * (EJS_Y1 - abs(d52:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X1 - abs(d93:48)) * (EJS_X1 - abs(d93:48)) + (EJS_Y1 - abs((d12:48 - d94:48))) * (EJS_Y1 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X1 - abs(d95:48)) * (EJS_X1 - abs(d95:48)) + (EJS_Y1 - abs((d12:48 - d96:48))) * (EJS_Y1 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X1 - abs(d97:48)) * (EJS_X1 - abs(d97:48)) + (EJS_Y1 - abs((d12:48 - d98:48))) * (EJS_Y1 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X1 - abs(d99:48)) * (EJS_X1 - abs(d99:48)) + (EJS_Y1 - abs((d12:48 - d100:48))) * (EJS_Y1 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X1 - abs(d101:48)) * (EJS_X1 - abs(d101:48)) + (EJS_Y1 - abs((d12:48 - d102:48))) * (EJS_Y1 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X1 - abs(d103:48)) * (EJS_X1 - abs(d103:48)) + (EJS_Y1 - abs((d12:48 - d104:48))) * (EJS_Y1 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X1 - abs(d105:48)) * (EJS_X1 - abs(d105:48)) + (EJS_Y1 - abs((d12:48 - d106:48))) * (EJS_Y1 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X1 - abs(d107:48)) * (EJS_X1 - abs(d107:48)) + (EJS_Y1 - abs((d12:48 - d108:48))) * (EJS_Y1 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X1 - abs(d109:48)) * (EJS_X1 - abs(d109:48)) + (EJS_Y1 - abs((d12:48 - d110:48))) * (EJS_Y1 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X1 - abs(d111:48)) * (EJS_X1 - abs(d111:48)) + (EJS_Y1 - abs((d12:48 - d112:48))) * (EJS_Y1 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X1 - abs(d113:48)) * (EJS_X1 - abs(d113:48)) + (EJS_Y1 - abs((d12:48 - d114:48))) * (EJS_Y1 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X1 - abs(d115:48)) * (EJS_X1 - abs(d115:48)) + (EJS_Y1 - abs((d12:48 - d116:48))) * (EJS_Y1 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X1 - abs(d117:48)) * (EJS_X1 - abs(d117:48)) + (EJS_Y1 - abs((d12:48 - d118:48))) * (EJS_Y1 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X1 - abs(d119:48)) * (EJS_X1 - abs(d119:48)) + (EJS_Y1 - abs((d12:48 - d120:48))) * (EJS_Y1 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X1 - abs(d121:48)) * (EJS_X1 - abs(d121:48)) + (EJS_Y1 - abs((d12:48 - d122:48))) * (EJS_Y1 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X1 - abs(d123:48)) * (EJS_X1 - abs(d123:48)) + (EJS_Y1 - abs((d12:48 - d124:48))) * (EJS_Y1 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X1 - abs(d125:48)) * (EJS_X1 - abs(d125:48)) + (EJS_Y1 - abs((d12:48 - d126:48))) * (EJS_Y1 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X1 - abs(d127:48)) * (EJS_X1 - abs(d127:48)) + (EJS_Y1 - abs((d12:48 - d128:48))) * (EJS_Y1 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X1 - abs(d129:48)) * (EJS_X1 - abs(d129:48)) + (EJS_Y1 - abs((d12:48 - d130:48))) * (EJS_Y1 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X1 - abs(d131:48)) * (EJS_X1 - abs(d131:48)) + (EJS_Y1 - abs((d12:48 - d132:48))) * (EJS_Y1 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 15.5 + 2), 1, 0)",
    "EJS_P2 = if(EJS_X3 >= 16.5 & EJS_Y3 >= 16.5 & EJS_X3 + 15.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y3 + 15.5 + 2 <= EJS_HLS & sqrt((EJS_X3 - abs(d29:48)) * (EJS_X3 - abs(d29:48)) + (EJS_Y3 - abs(d30:48)) * (EJS_Y3 - abs(d30:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X3 - abs(d31:48)) * (EJS_X3 - abs(d31:48)) + (EJS_Y3 - abs(d32:48)) * (EJS_Y3 - abs(d32:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X3 - abs(d33:48)) * (EJS_X3 - abs(d33:48)) + (EJS_Y3 - abs(d34:48)) * (EJS_Y3 - abs(d34:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X3 - abs(d35:48)) * (EJS_X3 - abs(d35:48)) + (EJS_Y3 - abs(d36:48)) * (EJS_Y3 - abs(d36:48))) >= EJS_RP_R + 15.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X3 - abs(d37:48)) * (EJS_X3 - abs(d37:48)) + (EJS_Y3 - abs(d38:48)) * (EJS_Y3 - abs(d38:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X3 - abs(d39:48)) * (EJS_X3 - abs(d39:48)) + (EJS_Y3 - abs(d40:48)) * (EJS_Y3 - abs(d40:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X3 - abs(d41:48)) * (EJS_X3 - abs(d41:48)) + (EJS_Y3 - abs(d42:48)) * (EJS_Y3 - abs(d42:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X3 - abs(d43:48)) * (EJS_X3 - abs(d43:48)) + (EJS_Y3 - abs(d44:48)) * (EJS_Y3 - abs(d44:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X3 - abs(d45:48)) * (EJS_X3 - abs(d45:48)) + (EJS_Y3 - abs(d46:48)) * (EJS_Y3 - abs(d46:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X3 - abs(d47:48)) * (EJS_X3 - abs(d47:48)) + (EJS_Y3 - abs(d48:48)) * (EJS_Y3 - abs(d48:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X3 - abs(d49:48)) * (EJS_X3 - abs(d49:48)) + (EJS_Y3 - abs(d50:48)) * (EJS_Y3 - abs(d50:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X3 - abs(d51:48)) * (EJS_X3 - abs(d51:48)) + (EJS_Y3 - abs(d52:48)) * (EJS_Y3 - abs(d52:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X3 - abs(d93:48)) * (EJS_X3 - abs(d93:48)) + (EJS_Y3 - abs((d12:48 - d94:48))) * (EJS_Y3 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X3 - abs(d95:48)) * (EJS_X3 - abs(d95:48)) + (EJS_Y3 - abs((d12:48 - d96:48))) * (EJS_Y3 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X3 - abs(d97:48)) * (EJS_X3 - abs(d97:48)) + (EJS_Y3 - abs((d12:48 - d98:48))) * (EJS_Y3 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X3 - abs(d99:48)) * (EJS_X3 - abs(d99:48)) + (EJS_Y3 - abs((d12:48 - d100:48))) * (EJS_Y3 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X3 - abs(d101:48)) * (EJS_X3 - abs(d101:48)) + (EJS_Y3 - abs((d12:48 - d102:48))) * (EJS_Y3 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X3 - abs(d103:48)) * (EJS_X3 - abs(d103:48)) + (EJS_Y3 - abs((d12:48 - d104:48))) * (EJS_Y3 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X3 - abs(d105:48)) * (EJS_X3 - abs(d105:48)) + (EJS_Y3 - abs((d12:48 - d106:48))) * (EJS_Y3 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X3 - abs(d107:48)) * (EJS_X3 - abs(d107:48)) + (EJS_Y3 - abs((d12:48 - d108:48))) * (EJS_Y3 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X3 - abs(d109:48)) * (EJS_X3 - abs(d109:48)) + (EJS_Y3 - abs((d12:48 - d110:48))) * (EJS_Y3 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X3 - abs(d111:48)) * (EJS_X3 - abs(d111:48)) + (EJS_Y3 - abs((d12:48 - d112:48))) * (EJS_Y3 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X3 - abs(d113:48)) * (EJS_X3 - abs(d113:48)) + (EJS_Y3 - abs((d12:48 - d114:48))) * (EJS_Y3 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X3 - abs(d115:48)) * (EJS_X3 - abs(d115:48)) + (EJS_Y3 - abs((d12:48 - d116:48))) * (EJS_Y3 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X3 - abs(d117:48)) * (EJS_X3 - abs(d117:48)) + (EJS_Y3 - abs((d12:48 - d118:48))) * (EJS_Y3 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X3 - abs(d119:48)) * (EJS_X3 - abs(d119:48)) + (EJS_Y3 - abs((d12:48 - d120:48))) * (EJS_Y3 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X3 - abs(d121:48)) * (EJS_X3 - abs(d121:48)) + (EJS_Y3 - abs((d12:48 - d122:48))) * (EJS_Y3 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X3 - abs(d123:48)) * (EJS_X3 - abs(d123:48)) + (EJS_Y3 - abs((d12:48 - d124:48))) * (EJS_Y3 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X3 - abs(d125:48)) * (EJS_X3 - abs(d125:48)) + (EJS_Y3 - abs((d12:48 - d126:48))) * (EJS_Y3 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X3 - abs(d127:48)) * (EJS_X3 - abs(d127:48)) + (EJS_Y3 - abs((d12:48 - d128:48))) * (EJS_Y3 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X3 - abs(d129:48)) * (EJS_X3 - abs(d129:48)) + (EJS_Y3 - abs((d12:48 - d130:48))) * (EJS_Y3 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X3 - abs(d131:48)) * (EJS_X3 - abs(d131:48)) + (EJS_Y3 - abs((d12:48 - d132:48))) * (EJS_Y3 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 15.5 + 2), 1, 0)",
    "EJS_P3 = if(EJS_X5 >= 16.5 & EJS_Y5 >= 16.5 & EJS_X5 + 15.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y5 + 15.5 + 2 <= EJS_HLS & sqrt((EJS_X5 - abs(d29:48)) * (EJS_X5 - abs(d29:48)) + (EJS_Y5 - abs(d30:48)) * (EJS_Y5 - abs(d30:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X5 - abs(d31:48)) * (EJS_X5 - abs(d31:48)) + (EJS_Y5 - abs(d32:48)) * (EJS_Y5 - abs(d32:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X5 - abs(d33:48)) * (EJS_X5 - abs(d33:48)) + (EJS_Y5 - abs(d34:48)) * (EJS_Y5 - abs(d34:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X5 - abs(d35:48)) * (EJS_X5 - abs(d35:48)) + (EJS_Y5 - abs(d36:48)) * (EJS_Y5 - abs(d36:48))) >= EJS_RP_R + 15.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X5 - abs(d37:48)) * (EJS_X5 - abs(d37:48)) + (EJS_Y5 - abs(d38:48)) * (EJS_Y5 - abs(d38:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X5 - abs(d39:48)) * (EJS_X5 - abs(d39:48)) + (EJS_Y5 - abs(d40:48)) * (EJS_Y5 - abs(d40:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X5 - abs(d41:48)) * (EJS_X5 - abs(d41:48)) + (EJS_Y5 - abs(d42:48)) * (EJS_Y5 - abs(d42:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X5 - abs(d43:48)) * (EJS_X5 - abs(d43:48)) + (EJS_Y5 - abs(d44:48)) * (EJS_Y5 - abs(d44:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X5 - abs(d45:48)) * (EJS_X5 - abs(d45:48)) + (EJS_Y5 - abs(d46:48)) * (EJS_Y5 - abs(d46:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X5 - abs(d47:48)) * (EJS_X5 - abs(d47:48)) + (EJS_Y5 - abs(d48:48)) * (EJS_Y5 - abs(d48:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X5 - abs(d49:48)) * (EJS_X5 - abs(d49:48)) + (EJS_Y5 - abs(d50:48)) * (EJS_Y5 - abs(d50:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X5 - abs(d51:48)) * (EJS_X5 - abs(d51:48)) + (EJS_Y5 - abs(d52:48)) * (EJS_Y5 - abs(d52:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X5 - abs(d93:48)) * (EJS_X5 - abs(d93:48)) + (EJS_Y5 - abs((d12:48 - d94:48))) * (EJS_Y5 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X5 - abs(d95:48)) * (EJS_X5 - abs(d95:48)) + (EJS_Y5 - abs((d12:48 - d96:48))) * (EJS_Y5 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X5 - abs(d97:48)) * (EJS_X5 - abs(d97:48)) + (EJS_Y5 - abs((d12:48 - d98:48))) * (EJS_Y5 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X5 - abs(d99:48)) * (EJS_X5 - abs(d99:48)) + (EJS_Y5 - abs((d12:48 - d100:48))) * (EJS_Y5 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X5 - abs(d101:48)) * (EJS_X5 - abs(d101:48)) + (EJS_Y5 - abs((d12:48 - d102:48))) * (EJS_Y5 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X5 - abs(d103:48)) * (EJS_X5 - abs(d103:48)) + (EJS_Y5 - abs((d12:48 - d104:48))) * (EJS_Y5 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X5 - abs(d105:48)) * (EJS_X5 - abs(d105:48)) + (EJS_Y5 - abs((d12:48 - d106:48))) * (EJS_Y5 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X5 - abs(d107:48)) * (EJS_X5 - abs(d107:48)) + (EJS_Y5 - abs((d12:48 - d108:48))) * (EJS_Y5 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X5 - abs(d109:48)) * (EJS_X5 - abs(d109:48)) + (EJS_Y5 - abs((d12:48 - d110:48))) * (EJS_Y5 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X5 - abs(d111:48)) * (EJS_X5 - abs(d111:48)) + (EJS_Y5 - abs((d12:48 - d112:48))) * (EJS_Y5 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X5 - abs(d113:48)) * (EJS_X5 - abs(d113:48)) + (EJS_Y5 - abs((d12:48 - d114:48))) * (EJS_Y5 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X5 - abs(d115:48)) * (EJS_X5 - abs(d115:48)) + (EJS_Y5 - abs((d12:48 - d116:48))) * (EJS_Y5 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X5 - abs(d117:48)) * (EJS_X5 - abs(d117:48)) + (EJS_Y5 - abs((d12:48 - d118:48))) * (EJS_Y5 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X5 - abs(d119:48)) * (EJS_X5 - abs(d119:48)) + (EJS_Y5 - abs((d12:48 - d120:48))) * (EJS_Y5 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X5 - abs(d121:48)) * (EJS_X5 - abs(d121:48)) + (EJS_Y5 - abs((d12:48 - d122:48))) * (EJS_Y5 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X5 - abs(d123:48)) * (EJS_X5 - abs(d123:48)) + (EJS_Y5 - abs((d12:48 - d124:48))) * (EJS_Y5 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X5 - abs(d125:48)) * (EJS_X5 - abs(d125:48)) + (EJS_Y5 - abs((d12:48 - d126:48))) * (EJS_Y5 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X5 - abs(d127:48)) * (EJS_X5 - abs(d127:48)) + (EJS_Y5 - abs((d12:48 - d128:48))) * (EJS_Y5 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X5 - abs(d129:48)) * (EJS_X5 - abs(d129:48)) + (EJS_Y5 - abs((d12:48 - d130:48))) * (EJS_Y5 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X5 - abs(d131:48)) * (EJS_X5 - abs(d131:48)) + (EJS_Y5 - abs((d12:48 - d132:48))) * (EJS_Y5 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 15.5 + 2), 1, 0)",
    "EJS_P4 = if(EJS_X7 >= 16.5 & EJS_Y7 >= 16.5 & EJS_X7 + 15.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y7 + 15.5 + 2 <= EJS_HLS & sqrt((EJS_X7 - abs(d29:48)) * (EJS_X7 - abs(d29:48)) + (EJS_Y7 - abs(d30:48)) * (EJS_Y7 - abs(d30:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X7 - abs(d31:48)) * (EJS_X7 - abs(d31:48)) + (EJS_Y7 - abs(d32:48)) * (EJS_Y7 - abs(d32:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X7 - abs(d33:48)) * (EJS_X7 - abs(d33:48)) + (EJS_Y7 - abs(d34:48)) * (EJS_Y7 - abs(d34:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X7 - abs(d35:48)) * (EJS_X7 - abs(d35:48)) + (EJS_Y7 - abs(d36:48)) * (EJS_Y7 - abs(d36:48))) >= EJS_RP_R + 15.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X7 - abs(d37:48)) * (EJS_X7 - abs(d37:48)) + (EJS_Y7 - abs(d38:48)) * (EJS_Y7 - abs(d38:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X7 - abs(d39:48)) * (EJS_X7 - abs(d39:48)) + (EJS_Y7 - abs(d40:48)) * (EJS_Y7 - abs(d40:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X7 - abs(d41:48)) * (EJS_X7 - abs(d41:48)) + (EJS_Y7 - abs(d42:48)) * (EJS_Y7 - abs(d42:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X7 - abs(d43:48)) * (EJS_X7 - abs(d43:48)) + (EJS_Y7 - abs(d44:48)) * (EJS_Y7 - abs(d44:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X7 - abs(d45:48)) * (EJS_X7 - abs(d45:48)) + (EJS_Y7 - abs(d46:48)) * (EJS_Y7 - abs(d46:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X7 - abs(d47:48)) * (EJS_X7 - abs(d47:48)) + (EJS_Y7 - abs(d48:48)) * (EJS_Y7 - abs(d48:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X7 - abs(d49:48)) * (EJS_X7 - abs(d49:48)) + (EJS_Y7 - abs(d50:48)) * (EJS_Y7 - abs(d50:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X7 - abs(d51:48)) * (EJS_X7 - abs(d51:48)) + (EJS_Y7 - abs(d52:48)) * (EJS_Y7 - abs(d52:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X7 - abs(d93:48)) * (EJS_X7 - abs(d93:48)) + (EJS_Y7 - abs((d12:48 - d94:48))) * (EJS_Y7 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X7 - abs(d95:48)) * (EJS_X7 - abs(d95:48)) + (EJS_Y7 - abs((d12:48 - d96:48))) * (EJS_Y7 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X7 - abs(d97:48)) * (EJS_X7 - abs(d97:48)) + (EJS_Y7 - abs((d12:48 - d98:48))) * (EJS_Y7 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X7 - abs(d99:48)) * (EJS_X7 - abs(d99:48)) + (EJS_Y7 - abs((d12:48 - d100:48))) * (EJS_Y7 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X7 - abs(d101:48)) * (EJS_X7 - abs(d101:48)) + (EJS_Y7 - abs((d12:48 - d102:48))) * (EJS_Y7 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X7 - abs(d103:48)) * (EJS_X7 - abs(d103:48)) + (EJS_Y7 - abs((d12:48 - d104:48))) * (EJS_Y7 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X7 - abs(d105:48)) * (EJS_X7 - abs(d105:48)) + (EJS_Y7 - abs((d12:48 - d106:48))) * (EJS_Y7 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X7 - abs(d107:48)) * (EJS_X7 - abs(d107:48)) + (EJS_Y7 - abs((d12:48 - d108:48))) * (EJS_Y7 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X7 - abs(d109:48)) * (EJS_X7 - abs(d109:48)) + (EJS_Y7 - abs((d12:48 - d110:48))) * (EJS_Y7 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X7 - abs(d111:48)) * (EJS_X7 - abs(d111:48)) + (EJS_Y7 - abs((d12:48 - d112:48))) * (EJS_Y7 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X7 - abs(d113:48)) * (EJS_X7 - abs(d113:48)) + (EJS_Y7 - abs((d12:48 - d114:48))) * (EJS_Y7 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X7 - abs(d115:48)) * (EJS_X7 - abs(d115:48)) + (EJS_Y7 - abs((d12:48 - d116:48))) * (EJS_Y7 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X7 - abs(d117:48)) * (EJS_X7 - abs(d117:48)) + (EJS_Y7 - abs((d12:48 - d118:48))) * (EJS_Y7 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X7 - abs(d119:48)) * (EJS_X7 - abs(d119:48)) + (EJS_Y7 - abs((d12:48 - d120:48))) * (EJS_Y7 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X7 - abs(d121:48)) * (EJS_X7 - abs(d121:48)) + (EJS_Y7 - abs((d12:48 - d122:48))) * (EJS_Y7 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X7 - abs(d123:48)) * (EJS_X7 - abs(d123:48)) + (EJS_Y7 - abs((d12:48 - d124:48))) * (EJS_Y7 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X7 - abs(d125:48)) * (EJS_X7 - abs(d125:48)) + (EJS_Y7 - abs((d12:48 - d126:48))) * (EJS_Y7 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X7 - abs(d127:48)) * (EJS_X7 - abs(d127:48)) + (EJS_Y7 - abs((d12:48 - d128:48))) * (EJS_Y7 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X7 - abs(d129:48)) * (EJS_X7 - abs(d129:48)) + (EJS_Y7 - abs((d12:48 - d130:48))) * (EJS_Y7 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X7 - abs(d131:48)) * (EJS_X7 - abs(d131:48)) + (EJS_Y7 - abs((d12:48 - d132:48))) * (EJS_Y7 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 15.5 + 2), 1, 0)",
    "EJS_P5 = if(EJS_X8 >= 16.5 & EJS_Y8 >= 16.5 & EJS_X8 + 15.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y8 + 15.5 + 2 <= EJS_HLS & sqrt((EJS_X8 - abs(d29:48)) * (EJS_X8 - abs(d29:48)) + (EJS_Y8 - abs(d30:48)) * (EJS_Y8 - abs(d30:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X8 - abs(d31:48)) * (EJS_X8 - abs(d31:48)) + (EJS_Y8 - abs(d32:48)) * (EJS_Y8 - abs(d32:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X8 - abs(d33:48)) * (EJS_X8 - abs(d33:48)) + (EJS_Y8 - abs(d34:48)) * (EJS_Y8 - abs(d34:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X8 - abs(d35:48)) * (EJS_X8 - abs(d35:48)) + (EJS_Y8 - abs(d36:48)) * (EJS_Y8 - abs(d36:48))) >= EJS_RP_R + 15.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X8 - abs(d37:48)) * (EJS_X8 - abs(d37:48)) + (EJS_Y8 - abs(d38:48)) * (EJS_Y8 - abs(d38:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X8 - abs(d39:48)) * (EJS_X8 - abs(d39:48)) + (EJS_Y8 - abs(d40:48)) * (EJS_Y8 - abs(d40:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X8 - abs(d41:48)) * (EJS_X8 - abs(d41:48)) + (EJS_Y8 - abs(d42:48)) * (EJS_Y8 - abs(d42:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X8 - abs(d43:48)) * (EJS_X8 - abs(d43:48)) + (EJS_Y8 - abs(d44:48)) * (EJS_Y8 - abs(d44:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X8 - abs(d45:48)) * (EJS_X8 - abs(d45:48)) + (EJS_Y8 - abs(d46:48)) * (EJS_Y8 - abs(d46:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X8 - abs(d47:48)) * (EJS_X8 - abs(d47:48)) + (EJS_Y8 - abs(d48:48)) * (EJS_Y8 - abs(d48:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X8 - abs(d49:48)) * (EJS_X8 - abs(d49:48)) + (EJS_Y8 - abs(d50:48)) * (EJS_Y8 - abs(d50:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X8 - abs(d51:48)) * (EJS_X8 - abs(d51:48)) + (EJS_Y8 - abs(d52:48)) * (EJS_Y8 - abs(d52:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X8 - abs(d93:48)) * (EJS_X8 - abs(d93:48)) + (EJS_Y8 - abs((d12:48 - d94:48))) * (EJS_Y8 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X8 - abs(d95:48)) * (EJS_X8 - abs(d95:48)) + (EJS_Y8 - abs((d12:48 - d96:48))) * (EJS_Y8 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X8 - abs(d97:48)) * (EJS_X8 - abs(d97:48)) + (EJS_Y8 - abs((d12:48 - d98:48))) * (EJS_Y8 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X8 - abs(d99:48)) * (EJS_X8 - abs(d99:48)) + (EJS_Y8 - abs((d12:48 - d100:48))) * (EJS_Y8 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X8 - abs(d101:48)) * (EJS_X8 - abs(d101:48)) + (EJS_Y8 - abs((d12:48 - d102:48))) * (EJS_Y8 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X8 - abs(d103:48)) * (EJS_X8 - abs(d103:48)) + (EJS_Y8 - abs((d12:48 - d104:48))) * (EJS_Y8 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X8 - abs(d105:48)) * (EJS_X8 - abs(d105:48)) + (EJS_Y8 - abs((d12:48 - d106:48))) * (EJS_Y8 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X8 - abs(d107:48)) * (EJS_X8 - abs(d107:48)) + (EJS_Y8 - abs((d12:48 - d108:48))) * (EJS_Y8 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X8 - abs(d109:48)) * (EJS_X8 - abs(d109:48)) + (EJS_Y8 - abs((d12:48 - d110:48))) * (EJS_Y8 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X8 - abs(d111:48)) * (EJS_X8 - abs(d111:48)) + (EJS_Y8 - abs((d12:48 - d112:48))) * (EJS_Y8 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X8 - abs(d113:48)) * (EJS_X8 - abs(d113:48)) + (EJS_Y8 - abs((d12:48 - d114:48))) * (EJS_Y8 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X8 - abs(d115:48)) * (EJS_X8 - abs(d115:48)) + (EJS_Y8 - abs((d12:48 - d116:48))) * (EJS_Y8 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X8 - abs(d117:48)) * (EJS_X8 - abs(d117:48)) + (EJS_Y8 - abs((d12:48 - d118:48))) * (EJS_Y8 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X8 - abs(d119:48)) * (EJS_X8 - abs(d119:48)) + (EJS_Y8 - abs((d12:48 - d120:48))) * (EJS_Y8 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X8 - abs(d121:48)) * (EJS_X8 - abs(d121:48)) + (EJS_Y8 - abs((d12:48 - d122:48))) * (EJS_Y8 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X8 - abs(d123:48)) * (EJS_X8 - abs(d123:48)) + (EJS_Y8 - abs((d12:48 - d124:48))) * (EJS_Y8 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X8 - abs(d125:48)) * (EJS_X8 - abs(d125:48)) + (EJS_Y8 - abs((d12:48 - d126:48))) * (EJS_Y8 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X8 - abs(d127:48)) * (EJS_X8 - abs(d127:48)) + (EJS_Y8 - abs((d12:48 - d128:48))) * (EJS_Y8 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X8 - abs(d129:48)) * (EJS_X8 - abs(d129:48)) + (EJS_Y8 - abs((d12:48 - d130:48))) * (EJS_Y8 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X8 - abs(d131:48)) * (EJS_X8 - abs(d131:48)) + (EJS_Y8 - abs((d12:48 - d132:48))) * (EJS_Y8 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 15.5 + 2), 1, 0)",
    "EJS_P6 = if(EJS_X10 >= 16.5 & EJS_Y10 >= 16.5 & EJS_X10 + 15.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y10 + 15.5 + 2 <= EJS_HLS & sqrt((EJS_X10 - abs(d29:48)) * (EJS_X10 - abs(d29:48)) + (EJS_Y10 - abs(d30:48)) * (EJS_Y10 - abs(d30:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X10 - abs(d31:48)) * (EJS_X10 - abs(d31:48)) + (EJS_Y10 - abs(d32:48)) * (EJS_Y10 - abs(d32:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X10 - abs(d33:48)) * (EJS_X10 - abs(d33:48)) + (EJS_Y10 - abs(d34:48)) * (EJS_Y10 - abs(d34:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X10 - abs(d35:48)) * (EJS_X10 - abs(d35:48)) + (EJS_Y10 - abs(d36:48)) * (EJS_Y10 - abs(d36:48))) >= EJS_RP_R + 15.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X10 - abs(d37:48)) * (EJS_X10 - abs(d37:48)) + (EJS_Y10 - abs(d38:48)) * (EJS_Y10 - abs(d38:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X10 - abs(d39:48)) * (EJS_X10 - abs(d39:48)) + (EJS_Y10 - abs(d40:48)) * (EJS_Y10 - abs(d40:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X10 - abs(d41:48)) * (EJS_X10 - abs(d41:48)) + (EJS_Y10 - abs(d42:48)) * (EJS_Y10 - abs(d42:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X10 - abs(d43:48)) * (EJS_X10 - abs(d43:48)) + (EJS_Y10 - abs(d44:48)) * (EJS_Y10 - abs(d44:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X10 - abs(d45:48)) * (EJS_X10 - abs(d45:48)) + (EJS_Y10 - abs(d46:48)) * (EJS_Y10 - abs(d46:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X10 - abs(d47:48)) * (EJS_X10 - abs(d47:48)) + (EJS_Y10 - abs(d48:48)) * (EJS_Y10 - abs(d48:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X10 - abs(d49:48)) * (EJS_X10 - abs(d49:48)) + (EJS_Y10 - abs(d50:48)) * (EJS_Y10 - abs(d50:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X10 - abs(d51:48)) * (EJS_X10 - abs(d51:48)) + (EJS_Y10 - abs(d52:48)) * (EJS_Y10 - abs(d52:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X10 - abs(d93:48)) * (EJS_X10 - abs(d93:48)) + (EJS_Y10 - abs((d12:48 - d94:48))) * (EJS_Y10 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X10 - abs(d95:48)) * (EJS_X10 - abs(d95:48)) + (EJS_Y10 - abs((d12:48 - d96:48))) * (EJS_Y10 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X10 - abs(d97:48)) * (EJS_X10 - abs(d97:48)) + (EJS_Y10 - abs((d12:48 - d98:48))) * (EJS_Y10 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X10 - abs(d99:48)) * (EJS_X10 - abs(d99:48)) + (EJS_Y10 - abs((d12:48 - d100:48))) * (EJS_Y10 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X10 - abs(d101:48)) * (EJS_X10 - abs(d101:48)) + (EJS_Y10 - abs((d12:48 - d102:48))) * (EJS_Y10 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X10 - abs(d103:48)) * (EJS_X10 - abs(d103:48)) + (EJS_Y10 - abs((d12:48 - d104:48))) * (EJS_Y10 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X10 - abs(d105:48)) * (EJS_X10 - abs(d105:48)) + (EJS_Y10 - abs((d12:48 - d106:48))) * (EJS_Y10 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X10 - abs(d107:48)) * (EJS_X10 - abs(d107:48)) + (EJS_Y10 - abs((d12:48 - d108:48))) * (EJS_Y10 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X10 - abs(d109:48)) * (EJS_X10 - abs(d109:48)) + (EJS_Y10 - abs((d12:48 - d110:48))) * (EJS_Y10 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X10 - abs(d111:48)) * (EJS_X10 - abs(d111:48)) + (EJS_Y10 - abs((d12:48 - d112:48))) * (EJS_Y10 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X10 - abs(d113:48)) * (EJS_X10 - abs(d113:48)) + (EJS_Y10 - abs((d12:48 - d114:48))) * (EJS_Y10 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X10 - abs(d115:48)) * (EJS_X10 - abs(d115:48)) + (EJS_Y10 - abs((d12:48 - d116:48))) * (EJS_Y10 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X10 - abs(d117:48)) * (EJS_X10 - abs(d117:48)) + (EJS_Y10 - abs((d12:48 - d118:48))) * (EJS_Y10 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X10 - abs(d119:48)) * (EJS_X10 - abs(d119:48)) + (EJS_Y10 - abs((d12:48 - d120:48))) * (EJS_Y10 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X10 - abs(d121:48)) * (EJS_X10 - abs(d121:48)) + (EJS_Y10 - abs((d12:48 - d122:48))) * (EJS_Y10 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X10 - abs(d123:48)) * (EJS_X10 - abs(d123:48)) + (EJS_Y10 - abs((d12:48 - d124:48))) * (EJS_Y10 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X10 - abs(d125:48)) * (EJS_X10 - abs(d125:48)) + (EJS_Y10 - abs((d12:48 - d126:48))) * (EJS_Y10 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X10 - abs(d127:48)) * (EJS_X10 - abs(d127:48)) + (EJS_Y10 - abs((d12:48 - d128:48))) * (EJS_Y10 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X10 - abs(d129:48)) * (EJS_X10 - abs(d129:48)) + (EJS_Y10 - abs((d12:48 - d130:48))) * (EJS_Y10 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X10 - abs(d131:48)) * (EJS_X10 - abs(d131:48)) + (EJS_Y10 - abs((d12:48 - d132:48))) * (EJS_Y10 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 15.5 + 2), 1, 0)",
    "EJS_P7 = if(EJS_X11 >= 16.5 & EJS_Y11 >= 16.5 & EJS_X11 + 15.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y11 + 15.5 + 2 <= EJS_HLS & sqrt((EJS_X11 - abs(d29:48)) * (EJS_X11 - abs(d29:48)) + (EJS_Y11 - abs(d30:48)) * (EJS_Y11 - abs(d30:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X11 - abs(d31:48)) * (EJS_X11 - abs(d31:48)) + (EJS_Y11 - abs(d32:48)) * (EJS_Y11 - abs(d32:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X11 - abs(d33:48)) * (EJS_X11 - abs(d33:48)) + (EJS_Y11 - abs(d34:48)) * (EJS_Y11 - abs(d34:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X11 - abs(d35:48)) * (EJS_X11 - abs(d35:48)) + (EJS_Y11 - abs(d36:48)) * (EJS_Y11 - abs(d36:48))) >= EJS_RP_R + 15.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X11 - abs(d37:48)) * (EJS_X11 - abs(d37:48)) + (EJS_Y11 - abs(d38:48)) * (EJS_Y11 - abs(d38:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X11 - abs(d39:48)) * (EJS_X11 - abs(d39:48)) + (EJS_Y11 - abs(d40:48)) * (EJS_Y11 - abs(d40:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X11 - abs(d41:48)) * (EJS_X11 - abs(d41:48)) + (EJS_Y11 - abs(d42:48)) * (EJS_Y11 - abs(d42:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X11 - abs(d43:48)) * (EJS_X11 - abs(d43:48)) + (EJS_Y11 - abs(d44:48)) * (EJS_Y11 - abs(d44:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X11 - abs(d45:48)) * (EJS_X11 - abs(d45:48)) + (EJS_Y11 - abs(d46:48)) * (EJS_Y11 - abs(d46:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X11 - abs(d47:48)) * (EJS_X11 - abs(d47:48)) + (EJS_Y11 - abs(d48:48)) * (EJS_Y11 - abs(d48:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X11 - abs(d49:48)) * (EJS_X11 - abs(d49:48)) + (EJS_Y11 - abs(d50:48)) * (EJS_Y11 - abs(d50:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X11 - abs(d51:48)) * (EJS_X11 - abs(d51:48)) + (EJS_Y11 - abs(d52:48)) * (EJS_Y11 - abs(d52:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X11 - abs(d93:48)) * (EJS_X11 - abs(d93:48)) + (EJS_Y11 - abs((d12:48 - d94:48))) * (EJS_Y11 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X11 - abs(d95:48)) * (EJS_X11 - abs(d95:48)) + (EJS_Y11 - abs((d12:48 - d96:48))) * (EJS_Y11 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X11 - abs(d97:48)) * (EJS_X11 - abs(d97:48)) + (EJS_Y11 - abs((d12:48 - d98:48))) * (EJS_Y11 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X11 - abs(d99:48)) * (EJS_X11 - abs(d99:48)) + (EJS_Y11 - abs((d12:48 - d100:48))) * (EJS_Y11 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X11 - abs(d101:48)) * (EJS_X11 - abs(d101:48)) + (EJS_Y11 - abs((d12:48 - d102:48))) * (EJS_Y11 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X11 - abs(d103:48)) * (EJS_X11 - abs(d103:48)) + (EJS_Y11 - abs((d12:48 - d104:48))) * (EJS_Y11 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X11 - abs(d105:48)) * (EJS_X11 - abs(d105:48)) + (EJS_Y11 - abs((d12:48 - d106:48))) * (EJS_Y11 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X11 - abs(d107:48)) * (EJS_X11 - abs(d107:48)) + (EJS_Y11 - abs((d12:48 - d108:48))) * (EJS_Y11 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X11 - abs(d109:48)) * (EJS_X11 - abs(d109:48)) + (EJS_Y11 - abs((d12:48 - d110:48))) * (EJS_Y11 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X11 - abs(d111:48)) * (EJS_X11 - abs(d111:48)) + (EJS_Y11 - abs((d12:48 - d112:48))) * (EJS_Y11 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X11 - abs(d113:48)) * (EJS_X11 - abs(d113:48)) + (EJS_Y11 - abs((d12:48 - d114:48))) * (EJS_Y11 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X11 - abs(d115:48)) * (EJS_X11 - abs(d115:48)) + (EJS_Y11 - abs((d12:48 - d116:48))) * (EJS_Y11 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X11 - abs(d117:48)) * (EJS_X11 - abs(d117:48)) + (EJS_Y11 - abs((d12:48 - d118:48))) * (EJS_Y11 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X11 - abs(d119:48)) * (EJS_X11 - abs(d119:48)) + (EJS_Y11 - abs((d12:48 - d120:48))) * (EJS_Y11 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X11 - abs(d121:48)) * (EJS_X11 - abs(d121:48)) + (EJS_Y11 - abs((d12:48 - d122:48))) * (EJS_Y11 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X11 - abs(d123:48)) * (EJS_X11 - abs(d123:48)) + (EJS_Y11 - abs((d12:48 - d124:48))) * (EJS_Y11 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X11 - abs(d125:48)) * (EJS_X11 - abs(d125:48)) + (EJS_Y11 - abs((d12:48 - d126:48))) * (EJS_Y11 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X11 - abs(d127:48)) * (EJS_X11 - abs(d127:48)) + (EJS_Y11 - abs((d12:48 - d128:48))) * (EJS_Y11 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X11 - abs(d129:48)) * (EJS_X11 - abs(d129:48)) + (EJS_Y11 - abs((d12:48 - d130:48))) * (EJS_Y11 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X11 - abs(d131:48)) * (EJS_X11 - abs(d131:48)) + (EJS_Y11 - abs((d12:48 - d132:48))) * (EJS_Y11 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 15.5 + 2), 1, 0)",
    "EJS_P8 = if(EJS_X13 >= 16.5 & EJS_Y13 >= 16.5 & EJS_X13 + 15.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y13 + 15.5 + 2 <= EJS_HLS & sqrt((EJS_X13 - abs(d29:48)) * (EJS_X13 - abs(d29:48)) + (EJS_Y13 - abs(d30:48)) * (EJS_Y13 - abs(d30:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X13 - abs(d31:48)) * (EJS_X13 - abs(d31:48)) + (EJS_Y13 - abs(d32:48)) * (EJS_Y13 - abs(d32:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X13 - abs(d33:48)) * (EJS_X13 - abs(d33:48)) + (EJS_Y13 - abs(d34:48)) * (EJS_Y13 - abs(d34:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X13 - abs(d35:48)) * (EJS_X13 - abs(d35:48)) + (EJS_Y13 - abs(d36:48)) * (EJS_Y13 - abs(d36:48))) >= EJS_RP_R + 15.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X13 - abs(d37:48)) * (EJS_X13 - abs(d37:48)) + (EJS_Y13 - abs(d38:48)) * (EJS_Y13 - abs(d38:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X13 - abs(d39:48)) * (EJS_X13 - abs(d39:48)) + (EJS_Y13 - abs(d40:48)) * (EJS_Y13 - abs(d40:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X13 - abs(d41:48)) * (EJS_X13 - abs(d41:48)) + (EJS_Y13 - abs(d42:48)) * (EJS_Y13 - abs(d42:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X13 - abs(d43:48)) * (EJS_X13 - abs(d43:48)) + (EJS_Y13 - abs(d44:48)) * (EJS_Y13 - abs(d44:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X13 - abs(d45:48)) * (EJS_X13 - abs(d45:48)) + (EJS_Y13 - abs(d46:48)) * (EJS_Y13 - abs(d46:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X13 - abs(d47:48)) * (EJS_X13 - abs(d47:48)) + (EJS_Y13 - abs(d48:48)) * (EJS_Y13 - abs(d48:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X13 - abs(d49:48)) * (EJS_X13 - abs(d49:48)) + (EJS_Y13 - abs(d50:48)) * (EJS_Y13 - abs(d50:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X13 - abs(d51:48)) * (EJS_X13 - abs(d51:48)) + (EJS_Y13 - abs(d52:48)) * (EJS_Y13 - abs(d52:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X13 - abs(d93:48)) * (EJS_X13 - abs(d93:48)) + (EJS_Y13 - abs((d12:48 - d94:48))) * (EJS_Y13 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X13 - abs(d95:48)) * (EJS_X13 - abs(d95:48)) + (EJS_Y13 - abs((d12:48 - d96:48))) * (EJS_Y13 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X13 - abs(d97:48)) * (EJS_X13 - abs(d97:48)) + (EJS_Y13 - abs((d12:48 - d98:48))) * (EJS_Y13 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X13 - abs(d99:48)) * (EJS_X13 - abs(d99:48)) + (EJS_Y13 - abs((d12:48 - d100:48))) * (EJS_Y13 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X13 - abs(d101:48)) * (EJS_X13 - abs(d101:48)) + (EJS_Y13 - abs((d12:48 - d102:48))) * (EJS_Y13 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X13 - abs(d103:48)) * (EJS_X13 - abs(d103:48)) + (EJS_Y13 - abs((d12:48 - d104:48))) * (EJS_Y13 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X13 - abs(d105:48)) * (EJS_X13 - abs(d105:48)) + (EJS_Y13 - abs((d12:48 - d106:48))) * (EJS_Y13 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X13 - abs(d107:48)) * (EJS_X13 - abs(d107:48)) + (EJS_Y13 - abs((d12:48 - d108:48))) * (EJS_Y13 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X13 - abs(d109:48)) * (EJS_X13 - abs(d109:48)) + (EJS_Y13 - abs((d12:48 - d110:48))) * (EJS_Y13 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X13 - abs(d111:48)) * (EJS_X13 - abs(d111:48)) + (EJS_Y13 - abs((d12:48 - d112:48))) * (EJS_Y13 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X13 - abs(d113:48)) * (EJS_X13 - abs(d113:48)) + (EJS_Y13 - abs((d12:48 - d114:48))) * (EJS_Y13 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X13 - abs(d115:48)) * (EJS_X13 - abs(d115:48)) + (EJS_Y13 - abs((d12:48 - d116:48))) * (EJS_Y13 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X13 - abs(d117:48)) * (EJS_X13 - abs(d117:48)) + (EJS_Y13 - abs((d12:48 - d118:48))) * (EJS_Y13 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X13 - abs(d119:48)) * (EJS_X13 - abs(d119:48)) + (EJS_Y13 - abs((d12:48 - d120:48))) * (EJS_Y13 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X13 - abs(d121:48)) * (EJS_X13 - abs(d121:48)) + (EJS_Y13 - abs((d12:48 - d122:48))) * (EJS_Y13 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X13 - abs(d123:48)) * (EJS_X13 - abs(d123:48)) + (EJS_Y13 - abs((d12:48 - d124:48))) * (EJS_Y13 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X13 - abs(d125:48)) * (EJS_X13 - abs(d125:48)) + (EJS_Y13 - abs((d12:48 - d126:48))) * (EJS_Y13 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X13 - abs(d127:48)) * (EJS_X13 - abs(d127:48)) + (EJS_Y13 - abs((d12:48 - d128:48))) * (EJS_Y13 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X13 - abs(d129:48)) * (EJS_X13 - abs(d129:48)) + (EJS_Y13 - abs((d12:48 - d130:48))) * (EJS_Y13 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X13 - abs(d131:48)) * (EJS_X13 - abs(d131:48)) + (EJS_Y13 - abs((d12:48 - d132:48))) * (EJS_Y13 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 15.5 + 2), 1, 0)",
    "EJS_P9 = if(EJS_X14 >= 16.5 & EJS_Y14 >= 16.5 & EJS_X14 + 15.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y14 + 15.5 + 2 <= EJS_HLS & sqrt((EJS_X14 - abs(d29:48)) * (EJS_X14 - abs(d29:48)) + (EJS_Y14 - abs(d30:48)) * (EJS_Y14 - abs(d30:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X14 - abs(d31:48)) * (EJS_X14 - abs(d31:48)) + (EJS_Y14 - abs(d32:48)) * (EJS_Y14 - abs(d32:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X14 - abs(d33:48)) * (EJS_X14 - abs(d33:48)) + (EJS_Y14 - abs(d34:48)) * (EJS_Y14 - abs(d34:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X14 - abs(d35:48)) * (EJS_X14 - abs(d35:48)) + (EJS_Y14 - abs(d36:48)) * (EJS_Y14 - abs(d36:48))) >= EJS_RP_R + 15.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X14 - abs(d37:48)) * (EJS_X14 - abs(d37:48)) + (EJS_Y14 - abs(d38:48)) * (EJS_Y14 - abs(d38:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X14 - abs(d39:48)) * (EJS_X14 - abs(d39:48)) + (EJS_Y14 - abs(d40:48)) * (EJS_Y14 - abs(d40:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X14 - abs(d41:48)) * (EJS_X14 - abs(d41:48)) + (EJS_Y14 - abs(d42:48)) * (EJS_Y14 - abs(d42:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X14 - abs(d43:48)) * (EJS_X14 - abs(d43:48)) + (EJS_Y14 - abs(d44:48)) * (EJS_Y14 - abs(d44:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X14 - abs(d45:48)) * (EJS_X14 - abs(d45:48)) + (EJS_Y14 - abs(d46:48)) * (EJS_Y14 - abs(d46:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X14 - abs(d47:48)) * (EJS_X14 - abs(d47:48)) + (EJS_Y14 - abs(d48:48)) * (EJS_Y14 - abs(d48:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X14 - abs(d49:48)) * (EJS_X14 - abs(d49:48)) + (EJS_Y14 - abs(d50:48)) * (EJS_Y14 - abs(d50:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X14 - abs(d51:48)) * (EJS_X14 - abs(d51:48)) + (EJS_Y14 - abs(d52:48)) * (EJS_Y14 - abs(d52:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X14 - abs(d93:48)) * (EJS_X14 - abs(d93:48)) + (EJS_Y14 - abs((d12:48 - d94:48))) * (EJS_Y14 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X14 - abs(d95:48)) * (EJS_X14 - abs(d95:48)) + (EJS_Y14 - abs((d12:48 - d96:48))) * (EJS_Y14 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X14 - abs(d97:48)) * (EJS_X14 - abs(d97:48)) + (EJS_Y14 - abs((d12:48 - d98:48))) * (EJS_Y14 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X14 - abs(d99:48)) * (EJS_X14 - abs(d99:48)) + (EJS_Y14 - abs((d12:48 - d100:48))) * (EJS_Y14 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X14 - abs(d101:48)) * (EJS_X14 - abs(d101:48)) + (EJS_Y14 - abs((d12:48 - d102:48))) * (EJS_Y14 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X14 - abs(d103:48)) * (EJS_X14 - abs(d103:48)) + (EJS_Y14 - abs((d12:48 - d104:48))) * (EJS_Y14 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X14 - abs(d105:48)) * (EJS_X14 - abs(d105:48)) + (EJS_Y14 - abs((d12:48 - d106:48))) * (EJS_Y14 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X14 - abs(d107:48)) * (EJS_X14 - abs(d107:48)) + (EJS_Y14 - abs((d12:48 - d108:48))) * (EJS_Y14 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X14 - abs(d109:48)) * (EJS_X14 - abs(d109:48)) + (EJS_Y14 - abs((d12:48 - d110:48))) * (EJS_Y14 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X14 - abs(d111:48)) * (EJS_X14 - abs(d111:48)) + (EJS_Y14 - abs((d12:48 - d112:48))) * (EJS_Y14 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X14 - abs(d113:48)) * (EJS_X14 - abs(d113:48)) + (EJS_Y14 - abs((d12:48 - d114:48))) * (EJS_Y14 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X14 - abs(d115:48)) * (EJS_X14 - abs(d115:48)) + (EJS_Y14 - abs((d12:48 - d116:48))) * (EJS_Y14 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X14 - abs(d117:48)) * (EJS_X14 - abs(d117:48)) + (EJS_Y14 - abs((d12:48 - d118:48))) * (EJS_Y14 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X14 - abs(d119:48)) * (EJS_X14 - abs(d119:48)) + (EJS_Y14 - abs((d12:48 - d120:48))) * (EJS_Y14 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X14 - abs(d121:48)) * (EJS_X14 - abs(d121:48)) + (EJS_Y14 - abs((d12:48 - d122:48))) * (EJS_Y14 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X14 - abs(d123:48)) * (EJS_X14 - abs(d123:48)) + (EJS_Y14 - abs((d12:48 - d124:48))) * (EJS_Y14 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X14 - abs(d125:48)) * (EJS_X14 - abs(d125:48)) + (EJS_Y14 - abs((d12:48 - d126:48))) * (EJS_Y14 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X14 - abs(d127:48)) * (EJS_X14 - abs(d127:48)) + (EJS_Y14 - abs((d12:48 - d128:48))) * (EJS_Y14 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X14 - abs(d129:48)) * (EJS_X14 - abs(d129:48)) + (EJS_Y14 - abs((d12:48 - d130:48))) * (EJS_Y14 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X14 - abs(d131:48)) * (EJS_X14 - abs(d131:48)) + (EJS_Y14 - abs((d12:48 - d132:48))) * (EJS_Y14 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 15.5 + 2), 1, 0)",
    "EJS_P10 = if(EJS_X15 >= 16.5 & EJS_Y15 >= 16.5 & EJS_X15 + 15.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y15 + 15.5 + 2 <= EJS_HLS & sqrt((EJS_X15 - abs(d29:48)) * (EJS_X15 - abs(d29:48)) + (EJS_Y15 - abs(d30:48)) * (EJS_Y15 - abs(d30:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X15 - abs(d31:48)) * (EJS_X15 - abs(d31:48)) + (EJS_Y15 - abs(d32:48)) * (EJS_Y15 - abs(d32:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X15 - abs(d33:48)) * (EJS_X15 - abs(d33:48)) + (EJS_Y15 - abs(d34:48)) * (EJS_Y15 - abs(d34:48))) >= EJS_RP_R + 15.5 + 2 & sqrt((EJS_X15 - abs(d35:48)) * (EJS_X15 - abs(d35:48)) + (EJS_Y15 - abs(d36:48)) * (EJS_Y15 - abs(d36:48))) >= EJS_RP_R + 15.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X15 - abs(d37:48)) * (EJS_X15 - abs(d37:48)) + (EJS_Y15 - abs(d38:48)) * (EJS_Y15 - abs(d38:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X15 - abs(d39:48)) * (EJS_X15 - abs(d39:48)) + (EJS_Y15 - abs(d40:48)) * (EJS_Y15 - abs(d40:48))) >= EJS_RP_R + 15.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X15 - abs(d41:48)) * (EJS_X15 - abs(d41:48)) + (EJS_Y15 - abs(d42:48)) * (EJS_Y15 - abs(d42:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X15 - abs(d43:48)) * (EJS_X15 - abs(d43:48)) + (EJS_Y15 - abs(d44:48)) * (EJS_Y15 - abs(d44:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X15 - abs(d45:48)) * (EJS_X15 - abs(d45:48)) + (EJS_Y15 - abs(d46:48)) * (EJS_Y15 - abs(d46:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X15 - abs(d47:48)) * (EJS_X15 - abs(d47:48)) + (EJS_Y15 - abs(d48:48)) * (EJS_Y15 - abs(d48:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X15 - abs(d49:48)) * (EJS_X15 - abs(d49:48)) + (EJS_Y15 - abs(d50:48)) * (EJS_Y15 - abs(d50:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X15 - abs(d51:48)) * (EJS_X15 - abs(d51:48)) + (EJS_Y15 - abs(d52:48)) * (EJS_Y15 - abs(d52:48))) >= EJS_EGP_R + 15.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X15 - abs(d93:48)) * (EJS_X15 - abs(d93:48)) + (EJS_Y15 - abs((d12:48 - d94:48))) * (EJS_Y15 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X15 - abs(d95:48)) * (EJS_X15 - abs(d95:48)) + (EJS_Y15 - abs((d12:48 - d96:48))) * (EJS_Y15 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X15 - abs(d97:48)) * (EJS_X15 - abs(d97:48)) + (EJS_Y15 - abs((d12:48 - d98:48))) * (EJS_Y15 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X15 - abs(d99:48)) * (EJS_X15 - abs(d99:48)) + (EJS_Y15 - abs((d12:48 - d100:48))) * (EJS_Y15 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X15 - abs(d101:48)) * (EJS_X15 - abs(d101:48)) + (EJS_Y15 - abs((d12:48 - d102:48))) * (EJS_Y15 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X15 - abs(d103:48)) * (EJS_X15 - abs(d103:48)) + (EJS_Y15 - abs((d12:48 - d104:48))) * (EJS_Y15 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X15 - abs(d105:48)) * (EJS_X15 - abs(d105:48)) + (EJS_Y15 - abs((d12:48 - d106:48))) * (EJS_Y15 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X15 - abs(d107:48)) * (EJS_X15 - abs(d107:48)) + (EJS_Y15 - abs((d12:48 - d108:48))) * (EJS_Y15 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X15 - abs(d109:48)) * (EJS_X15 - abs(d109:48)) + (EJS_Y15 - abs((d12:48 - d110:48))) * (EJS_Y15 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X15 - abs(d111:48)) * (EJS_X15 - abs(d111:48)) + (EJS_Y15 - abs((d12:48 - d112:48))) * (EJS_Y15 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X15 - abs(d113:48)) * (EJS_X15 - abs(d113:48)) + (EJS_Y15 - abs((d12:48 - d114:48))) * (EJS_Y15 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X15 - abs(d115:48)) * (EJS_X15 - abs(d115:48)) + (EJS_Y15 - abs((d12:48 - d116:48))) * (EJS_Y15 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X15 - abs(d117:48)) * (EJS_X15 - abs(d117:48)) + (EJS_Y15 - abs((d12:48 - d118:48))) * (EJS_Y15 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X15 - abs(d119:48)) * (EJS_X15 - abs(d119:48)) + (EJS_Y15 - abs((d12:48 - d120:48))) * (EJS_Y15 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X15 - abs(d121:48)) * (EJS_X15 - abs(d121:48)) + (EJS_Y15 - abs((d12:48 - d122:48))) * (EJS_Y15 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X15 - abs(d123:48)) * (EJS_X15 - abs(d123:48)) + (EJS_Y15 - abs((d12:48 - d124:48))) * (EJS_Y15 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X15 - abs(d125:48)) * (EJS_X15 - abs(d125:48)) + (EJS_Y15 - abs((d12:48 - d126:48))) * (EJS_Y15 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X15 - abs(d127:48)) * (EJS_X15 - abs(d127:48)) + (EJS_Y15 - abs((d12:48 - d128:48))) * (EJS_Y15 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X15 - abs(d129:48)) * (EJS_X15 - abs(d129:48)) + (EJS_Y15 - abs((d12:48 - d130:48))) * (EJS_Y15 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 15.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X15 - abs(d131:48)) * (EJS_X15 - abs(d131:48)) + (EJS_Y15 - abs((d12:48 - d132:48))) * (EJS_Y15 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 15.5 + 2), 1, 0)",
    "EJS_P11 = if(EJS_X19 >= 14 & EJS_Y19 >= 14 & EJS_X19 + 13 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y19 + 13 + 2 <= EJS_HLS & sqrt((EJS_X19 - abs(d29:48)) * (EJS_X19 - abs(d29:48)) + (EJS_Y19 - abs(d30:48)) * (EJS_Y19 - abs(d30:48))) >= EJS_RP_R + 13 + 2 & sqrt((EJS_X19 - abs(d31:48)) * (EJS_X19 - abs(d31:48)) + (EJS_Y19 - abs(d32:48)) * (EJS_Y19 - abs(d32:48))) >= EJS_RP_R + 13 + 2 & sqrt((EJS_X19 - abs(d33:48)) * (EJS_X19 - abs(d33:48)) + (EJS_Y19 - abs(d34:48)) * (EJS_Y19 - abs(d34:48))) >= EJS_RP_R + 13 + 2 & sqrt((EJS_X19 - abs(d35:48)) * (EJS_X19 - abs(d35:48)) + (EJS_Y19 - abs(d36:48)) * (EJS_Y19 - abs(d36:48))) >= EJS_RP_R + 13 + 2 & (EJS_RPS < 5 | sqrt((EJS_X19 - abs(d37:48)) * (EJS_X19 - abs(d37:48)) + (EJS_Y19 - abs(d38:48)) * (EJS_Y19 - abs(d38:48))) >= EJS_RP_R + 13 + 2) & (EJS_RPS < 6 | sqrt((EJS_X19 - abs(d39:48)) * (EJS_X19 - abs(d39:48)) + (EJS_Y19 - abs(d40:48)) * (EJS_Y19 - abs(d40:48))) >= EJS_RP_R + 13 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X19 - abs(d41:48)) * (EJS_X19 - abs(d41:48)) + (EJS_Y19 - abs(d42:48)) * (EJS_Y19 - abs(d42:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X19 - abs(d43:48)) * (EJS_X19 - abs(d43:48)) + (EJS_Y19 - abs(d44:48)) * (EJS_Y19 - abs(d44:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X19 - abs(d45:48)) * (EJS_X19 - abs(d45:48)) + (EJS_Y19 - abs(d46:48)) * (EJS_Y19 - abs(d46:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X19 - abs(d47:48)) * (EJS_X19 - abs(d47:48)) + (EJS_Y19 - abs(d48:48)) * (EJS_Y19 - abs(d48:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X19 - abs(d49:48)) * (EJS_X19 - abs(d49:48)) + (EJS_Y19 - abs(d50:48)) * (EJS_Y19 - abs(d50:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X19 - abs(d51:48)) * (EJS_X19 - abs(d51:48)) + (EJS_Y19 - abs(d52:48)) * (EJS_Y19 - abs(d52:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X19 - abs(d93:48)) * (EJS_X19 - abs(d93:48)) + (EJS_Y19 - abs((d12:48 - d94:48))) * (EJS_Y19 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X19 - abs(d95:48)) * (EJS_X19 - abs(d95:48)) + (EJS_Y19 - abs((d12:48 - d96:48))) * (EJS_Y19 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X19 - abs(d97:48)) * (EJS_X19 - abs(d97:48)) + (EJS_Y19 - abs((d12:48 - d98:48))) * (EJS_Y19 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X19 - abs(d99:48)) * (EJS_X19 - abs(d99:48)) + (EJS_Y19 - abs((d12:48 - d100:48))) * (EJS_Y19 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X19 - abs(d101:48)) * (EJS_X19 - abs(d101:48)) + (EJS_Y19 - abs((d12:48 - d102:48))) * (EJS_Y19 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X19 - abs(d103:48)) * (EJS_X19 - abs(d103:48)) + (EJS_Y19 - abs((d12:48 - d104:48))) * (EJS_Y19 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X19 - abs(d105:48)) * (EJS_X19 - abs(d105:48)) + (EJS_Y19 - abs((d12:48 - d106:48))) * (EJS_Y19 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X19 - abs(d107:48)) * (EJS_X19 - abs(d107:48)) + (EJS_Y19 - abs((d12:48 - d108:48))) * (EJS_Y19 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X19 - abs(d109:48)) * (EJS_X19 - abs(d109:48)) + (EJS_Y19 - abs((d12:48 - d110:48))) * (EJS_Y19 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X19 - abs(d111:48)) * (EJS_X19 - abs(d111:48)) + (EJS_Y19 - abs((d12:48 - d112:48))) * (EJS_Y19 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X19 - abs(d113:48)) * (EJS_X19 - abs(d113:48)) + (EJS_Y19 - abs((d12:48 - d114:48))) * (EJS_Y19 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X19 - abs(d115:48)) * (EJS_X19 - abs(d115:48)) + (EJS_Y19 - abs((d12:48 - d116:48))) * (EJS_Y19 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X19 - abs(d117:48)) * (EJS_X19 - abs(d117:48)) + (EJS_Y19 - abs((d12:48 - d118:48))) * (EJS_Y19 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X19 - abs(d119:48)) * (EJS_X19 - abs(d119:48)) + (EJS_Y19 - abs((d12:48 - d120:48))) * (EJS_Y19 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X19 - abs(d121:48)) * (EJS_X19 - abs(d121:48)) + (EJS_Y19 - abs((d12:48 - d122:48))) * (EJS_Y19 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X19 - abs(d123:48)) * (EJS_X19 - abs(d123:48)) + (EJS_Y19 - abs((d12:48 - d124:48))) * (EJS_Y19 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X19 - abs(d125:48)) * (EJS_X19 - abs(d125:48)) + (EJS_Y19 - abs((d12:48 - d126:48))) * (EJS_Y19 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X19 - abs(d127:48)) * (EJS_X19 - abs(d127:48)) + (EJS_Y19 - abs((d12:48 - d128:48))) * (EJS_Y19 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X19 - abs(d129:48)) * (EJS_X19 - abs(d129:48)) + (EJS_Y19 - abs((d12:48 - d130:48))) * (EJS_Y19 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X19 - abs(d131:48)) * (EJS_X19 - abs(d131:48)) + (EJS_Y19 - abs((d12:48 - d132:48))) * (EJS_Y19 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 13 + 2), 1, 0)",
    "EJS_P12 = if(EJS_X21 >= 14 & EJS_Y21 >= 14 & EJS_X21 + 13 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y21 + 13 + 2 <= EJS_HLS & sqrt((EJS_X21 - abs(d29:48)) * (EJS_X21 - abs(d29:48)) + (EJS_Y21 - abs(d30:48)) * (EJS_Y21 - abs(d30:48))) >= EJS_RP_R + 13 + 2 & sqrt((EJS_X21 - abs(d31:48)) * (EJS_X21 - abs(d31:48)) + (EJS_Y21 - abs(d32:48)) * (EJS_Y21 - abs(d32:48))) >= EJS_RP_R + 13 + 2 & sqrt((EJS_X21 - abs(d33:48)) * (EJS_X21 - abs(d33:48)) + (EJS_Y21 - abs(d34:48)) * (EJS_Y21 - abs(d34:48))) >= EJS_RP_R + 13 + 2 & sqrt((EJS_X21 - abs(d35:48)) * (EJS_X21 - abs(d35:48)) + (EJS_Y21 - abs(d36:48)) * (EJS_Y21 - abs(d36:48))) >= EJS_RP_R + 13 + 2 & (EJS_RPS < 5 | sqrt((EJS_X21 - abs(d37:48)) * (EJS_X21 - abs(d37:48)) + (EJS_Y21 - abs(d38:48)) * (EJS_Y21 - abs(d38:48))) >= EJS_RP_R + 13 + 2) & (EJS_RPS < 6 | sqrt((EJS_X21 - abs(d39:48)) * (EJS_X21 - abs(d39:48)) + (EJS_Y21 - abs(d40:48)) * (EJS_Y21 - abs(d40:48))) >= EJS_RP_R + 13 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X21 - abs(d41:48)) * (EJS_X21 - abs(d41:48)) + (EJS_Y21 - abs(d42:48)) * (EJS_Y21 - abs(d42:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X21 - abs(d43:48)) * (EJS_X21 - abs(d43:48)) + (EJS_Y21 - abs(d44:48)) * (EJS_Y21 - abs(d44:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X21 - abs(d45:48)) * (EJS_X21 - abs(d45:48)) + (EJS_Y21 - abs(d46:48)) * (EJS_Y21 - abs(d46:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X21 - abs(d47:48)) * (EJS_X21 - abs(d47:48)) + (EJS_Y21 - abs(d48:48)) * (EJS_Y21 - abs(d48:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X21 - abs(d49:48)) * (EJS_X21 - abs(d49:48)) + (EJS_Y21 - abs(d50:48)) * (EJS_Y21 - abs(d50:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X21 - abs(d51:48)) * (EJS_X21 - abs(d51:48)) + (EJS_Y21 - abs(d52:48)) * (EJS_Y21 - abs(d52:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X21 - abs(d93:48)) * (EJS_X21 - abs(d93:48)) + (EJS_Y21 - abs((d12:48 - d94:48))) * (EJS_Y21 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X21 - abs(d95:48)) * (EJS_X21 - abs(d95:48)) + (EJS_Y21 - abs((d12:48 - d96:48))) * (EJS_Y21 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X21 - abs(d97:48)) * (EJS_X21 - abs(d97:48)) + (EJS_Y21 - abs((d12:48 - d98:48))) * (EJS_Y21 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X21 - abs(d99:48)) * (EJS_X21 - abs(d99:48)) + (EJS_Y21 - abs((d12:48 - d100:48))) * (EJS_Y21 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X21 - abs(d101:48)) * (EJS_X21 - abs(d101:48)) + (EJS_Y21 - abs((d12:48 - d102:48))) * (EJS_Y21 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X21 - abs(d103:48)) * (EJS_X21 - abs(d103:48)) + (EJS_Y21 - abs((d12:48 - d104:48))) * (EJS_Y21 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X21 - abs(d105:48)) * (EJS_X21 - abs(d105:48)) + (EJS_Y21 - abs((d12:48 - d106:48))) * (EJS_Y21 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X21 - abs(d107:48)) * (EJS_X21 - abs(d107:48)) + (EJS_Y21 - abs((d12:48 - d108:48))) * (EJS_Y21 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X21 - abs(d109:48)) * (EJS_X21 - abs(d109:48)) + (EJS_Y21 - abs((d12:48 - d110:48))) * (EJS_Y21 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X21 - abs(d111:48)) * (EJS_X21 - abs(d111:48)) + (EJS_Y21 - abs((d12:48 - d112:48))) * (EJS_Y21 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X21 - abs(d113:48)) * (EJS_X21 - abs(d113:48)) + (EJS_Y21 - abs((d12:48 - d114:48))) * (EJS_Y21 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X21 - abs(d115:48)) * (EJS_X21 - abs(d115:48)) + (EJS_Y21 - abs((d12:48 - d116:48))) * (EJS_Y21 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X21 - abs(d117:48)) * (EJS_X21 - abs(d117:48)) + (EJS_Y21 - abs((d12:48 - d118:48))) * (EJS_Y21 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X21 - abs(d119:48)) * (EJS_X21 - abs(d119:48)) + (EJS_Y21 - abs((d12:48 - d120:48))) * (EJS_Y21 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X21 - abs(d121:48)) * (EJS_X21 - abs(d121:48)) + (EJS_Y21 - abs((d12:48 - d122:48))) * (EJS_Y21 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X21 - abs(d123:48)) * (EJS_X21 - abs(d123:48)) + (EJS_Y21 - abs((d12:48 - d124:48))) * (EJS_Y21 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X21 - abs(d125:48)) * (EJS_X21 - abs(d125:48)) + (EJS_Y21 - abs((d12:48 - d126:48))) * (EJS_Y21 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X21 - abs(d127:48)) * (EJS_X21 - abs(d127:48)) + (EJS_Y21 - abs((d12:48 - d128:48))) * (EJS_Y21 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X21 - abs(d129:48)) * (EJS_X21 - abs(d129:48)) + (EJS_Y21 - abs((d12:48 - d130:48))) * (EJS_Y21 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X21 - abs(d131:48)) * (EJS_X21 - abs(d131:48)) + (EJS_Y21 - abs((d12:48 - d132:48))) * (EJS_Y21 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 13 + 2), 1, 0)",
    "EJS_P13 = if(EJS_X10 >= 14 & EJS_Y10 >= 14 & EJS_X10 + 13 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y10 + 13 + 2 <= EJS_HLS & sqrt((EJS_X10 - abs(d29:48)) * (EJS_X10 - abs(d29:48)) + (EJS_Y10 - abs(d30:48)) * (EJS_Y10 - abs(d30:48))) >= EJS_RP_R + 13 + 2 & sqrt((EJS_X10 - abs(d31:48)) * (EJS_X10 - abs(d31:48)) + (EJS_Y10 - abs(d32:48)) * (EJS_Y10 - abs(d32:48))) >= EJS_RP_R + 13 + 2 & sqrt((EJS_X10 - abs(d33:48)) * (EJS_X10 - abs(d33:48)) + (EJS_Y10 - abs(d34:48)) * (EJS_Y10 - abs(d34:48))) >= EJS_RP_R + 13 + 2 & sqrt((EJS_X10 - abs(d35:48)) * (EJS_X10 - abs(d35:48)) + (EJS_Y10 - abs(d36:48)) * (EJS_Y10 - abs(d36:48))) >= EJS_RP_R + 13 + 2 & (EJS_RPS < 5 | sqrt((EJS_X10 - abs(d37:48)) * (EJS_X10 - abs(d37:48)) + (EJS_Y10 - abs(d38:48)) * (EJS_Y10 - abs(d38:48))) >= EJS_RP_R + 13 + 2) & (EJS_RPS < 6 | sqrt((EJS_X10 - abs(d39:48)) * (EJS_X10 - abs(d39:48)) + (EJS_Y10 - abs(d40:48)) * (EJS_Y10 - abs(d40:48))) >= EJS_RP_R + 13 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X10 - abs(d41:48)) * (EJS_X10 - abs(d41:48)) + (EJS_Y10 - abs(d42:48)) * (EJS_Y10 - abs(d42:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X10 - abs(d43:48)) * (EJS_X10 - abs(d43:48)) + (EJS_Y10 - abs(d44:48)) * (EJS_Y10 - abs(d44:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X10 - abs(d45:48)) * (EJS_X10 - abs(d45:48)) + (EJS_Y10 - abs(d46:48)) * (EJS_Y10 - abs(d46:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X10 - abs(d47:48)) * (EJS_X10 - abs(d47:48)) + (EJS_Y10 - abs(d48:48)) * (EJS_Y10 - abs(d48:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X10 - abs(d49:48)) * (EJS_X10 - abs(d49:48)) + (EJS_Y10 - abs(d50:48)) * (EJS_Y10 - abs(d50:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X10 - abs(d51:48)) * (EJS_X10 - abs(d51:48)) + (EJS_Y10 - abs(d52:48)) * (EJS_Y10 - abs(d52:48))) >= EJS_EGP_R + 13 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X10 - abs(d93:48)) * (EJS_X10 - abs(d93:48)) + (EJS_Y10 - abs((d12:48 - d94:48))) * (EJS_Y10 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X10 - abs(d95:48)) * (EJS_X10 - abs(d95:48)) + (EJS_Y10 - abs((d12:48 - d96:48))) * (EJS_Y10 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X10 - abs(d97:48)) * (EJS_X10 - abs(d97:48)) + (EJS_Y10 - abs((d12:48 - d98:48))) * (EJS_Y10 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X10 - abs(d99:48)) * (EJS_X10 - abs(d99:48)) + (EJS_Y10 - abs((d12:48 - d100:48))) * (EJS_Y10 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X10 - abs(d101:48)) * (EJS_X10 - abs(d101:48)) + (EJS_Y10 - abs((d12:48 - d102:48))) * (EJS_Y10 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X10 - abs(d103:48)) * (EJS_X10 - abs(d103:48)) + (EJS_Y10 - abs((d12:48 - d104:48))) * (EJS_Y10 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X10 - abs(d105:48)) * (EJS_X10 - abs(d105:48)) + (EJS_Y10 - abs((d12:48 - d106:48))) * (EJS_Y10 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X10 - abs(d107:48)) * (EJS_X10 - abs(d107:48)) + (EJS_Y10 - abs((d12:48 - d108:48))) * (EJS_Y10 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X10 - abs(d109:48)) * (EJS_X10 - abs(d109:48)) + (EJS_Y10 - abs((d12:48 - d110:48))) * (EJS_Y10 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X10 - abs(d111:48)) * (EJS_X10 - abs(d111:48)) + (EJS_Y10 - abs((d12:48 - d112:48))) * (EJS_Y10 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X10 - abs(d113:48)) * (EJS_X10 - abs(d113:48)) + (EJS_Y10 - abs((d12:48 - d114:48))) * (EJS_Y10 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X10 - abs(d115:48)) * (EJS_X10 - abs(d115:48)) + (EJS_Y10 - abs((d12:48 - d116:48))) * (EJS_Y10 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X10 - abs(d117:48)) * (EJS_X10 - abs(d117:48)) + (EJS_Y10 - abs((d12:48 - d118:48))) * (EJS_Y10 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X10 - abs(d119:48)) * (EJS_X10 - abs(d119:48)) + (EJS_Y10 - abs((d12:48 - d120:48))) * (EJS_Y10 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X10 - abs(d121:48)) * (EJS_X10 - abs(d121:48)) + (EJS_Y10 - abs((d12:48 - d122:48))) * (EJS_Y10 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X10 - abs(d123:48)) * (EJS_X10 - abs(d123:48)) + (EJS_Y10 - abs((d12:48 - d124:48))) * (EJS_Y10 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X10 - abs(d125:48)) * (EJS_X10 - abs(d125:48)) + (EJS_Y10 - abs((d12:48 - d126:48))) * (EJS_Y10 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X10 - abs(d127:48)) * (EJS_X10 - abs(d127:48)) + (EJS_Y10 - abs((d12:48 - d128:48))) * (EJS_Y10 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X10 - abs(d129:48)) * (EJS_X10 - abs(d129:48)) + (EJS_Y10 - abs((d12:48 - d130:48))) * (EJS_Y10 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 13 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X10 - abs(d131:48)) * (EJS_X10 - abs(d131:48)) + (EJS_Y10 - abs((d12:48 - d132:48))) * (EJS_Y10 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 13 + 2), 1, 0)",
    "EJS_L1 = if(EJS_X2 >= 13.5 & EJS_X2 + 12.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y2 + 12.5 + 2 <= EJS_HLS & sqrt((EJS_X2 - abs(d29:48)) * (EJS_X2 - abs(d29:48)) + (EJS_Y2 - abs(d30:48)) * (EJS_Y2 - abs(d30:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X2 - abs(d31:48)) * (EJS_X2 - abs(d31:48)) + (EJS_Y2 - abs(d32:48)) * (EJS_Y2 - abs(d32:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X2 - abs(d33:48)) * (EJS_X2 - abs(d33:48)) + (EJS_Y2 - abs(d34:48)) * (EJS_Y2 - abs(d34:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X2 - abs(d35:48)) * (EJS_X2 - abs(d35:48)) + (EJS_Y2 - abs(d36:48)) * (EJS_Y2 - abs(d36:48))) >= EJS_RP_R + 12.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X2 - abs(d37:48)) * (EJS_X2 - abs(d37:48)) + (EJS_Y2 - abs(d38:48)) * (EJS_Y2 - abs(d38:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X2 - abs(d39:48)) * (EJS_X2 - abs(d39:48)) + (EJS_Y2 - abs(d40:48)) * (EJS_Y2 - abs(d40:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X2 - abs(d41:48)) * (EJS_X2 - abs(d41:48)) + (EJS_Y2 - abs(d42:48)) * (EJS_Y2 - abs(d42:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X2 - abs(d43:48)) * (EJS_X2 - abs(d43:48)) + (EJS_Y2 - abs(d44:48)) * (EJS_Y2 - abs(d44:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X2 - abs(d45:48)) * (EJS_X2 - abs(d45:48)) + (EJS_Y2 - abs(d46:48)) * (EJS_Y2 - abs(d46:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X2 - abs(d47:48)) * (EJS_X2 - abs(d47:48)) + (EJS_Y2 - abs(d48:48)) * (EJS_Y2 - abs(d48:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X2 - abs(d49:48)) * (EJS_X2 - abs(d49:48)) + (EJS_Y2 - abs(d50:48)) * (EJS_Y2 - abs(d50:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X2 - abs(d51:48)) * (EJS_X2 - abs(d51:48)) + (EJS_Y2 - abs(d52:48)) * (EJS_Y2 - abs(d52:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X2 - abs(d93:48)) * (EJS_X2 - abs(d93:48)) + (EJS_Y2 - abs((d12:48 - d94:48))) * (EJS_Y2 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X2 - abs(d95:48)) * (EJS_X2 - abs(d95:48)) + (EJS_Y2 - abs((d12:48 - d96:48))) * (EJS_Y2 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X2 - abs(d97:48)) * (EJS_X2 - abs(d97:48)) + (EJS_Y2 - abs((d12:48 - d98:48))) * (EJS_Y2 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X2 - abs(d99:48)) * (EJS_X2 - abs(d99:48)) + (EJS_Y2 - abs((d12:48 - d100:48))) * (EJS_Y2 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X2 - abs(d101:48)) * (EJS_X2 - abs(d101:48)) + (EJS_Y2 - abs((d12:48 - d102:48))) * (EJS_Y2 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X2 - abs(d103:48)) * (EJS_X2 - abs(d103:48)) + (EJS_Y2 - abs((d12:48 - d104:48))) * (EJS_Y2 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X2 - abs(d105:48)) * (EJS_X2 - abs(d105:48)) + (EJS_Y2 - abs((d12:48 - d106:48))) * (EJS_Y2 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X2 - abs(d107:48)) * (EJS_X2 - abs(d107:48)) + (EJS_Y2 - abs((d12:48 - d108:48))) * (EJS_Y2 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X2 - abs(d109:48)) * (EJS_X2 - abs(d109:48)) + (EJS_Y2 - abs((d12:48 - d110:48))) * (EJS_Y2 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X2 - abs(d111:48)) * (EJS_X2 - abs(d111:48)) + (EJS_Y2 - abs((d12:48 - d112:48))) * (EJS_Y2 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X2 - abs(d113:48)) * (EJS_X2 - abs(d113:48)) + (EJS_Y2 - abs((d12:48 - d114:48))) * (EJS_Y2 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X2 - abs(d115:48)) * (EJS_X2 - abs(d115:48)) + (EJS_Y2 - abs((d12:48 - d116:48))) * (EJS_Y2 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X2 - abs(d117:48)) * (EJS_X2 - abs(d117:48)) + (EJS_Y2 - abs((d12:48 - d118:48))) * (EJS_Y2 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X2 - abs(d119:48)) * (EJS_X2 - abs(d119:48)) + (EJS_Y2 - abs((d12:48 - d120:48))) * (EJS_Y2 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X2 - abs(d121:48)) * (EJS_X2 - abs(d121:48)) + (EJS_Y2 - abs((d12:48 - d122:48))) * (EJS_Y2 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X2 - abs(d123:48)) * (EJS_X2 - abs(d123:48)) + (EJS_Y2 - abs((d12:48 - d124:48))) * (EJS_Y2 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X2 - abs(d125:48)) * (EJS_X2 - abs(d125:48)) + (EJS_Y2 - abs((d12:48 - d126:48))) * (EJS_Y2 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X2 - abs(d127:48)) * (EJS_X2 - abs(d127:48)) + (EJS_Y2 - abs((d12:48 - d128:48))) * (EJS_Y2 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X2 - abs(d129:48)) * (EJS_X2 - abs(d129:48)) + (EJS_Y2 - abs((d12:48 - d130:48))) * (EJS_Y2 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X2 - abs(d131:48)) * (EJS_X2 - abs(d131:48)) + (EJS_Y2 - abs((d12:48 - d132:48))) * (EJS_Y2 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 12.5 + 2), 1, 0)",
    "EJS_L2 = if(EJS_X4 >= 13.5 & EJS_X4 + 12.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y4 + 12.5 + 2 <= EJS_HLS & sqrt((EJS_X4 - abs(d29:48)) * (EJS_X4 - abs(d29:48)) + (EJS_Y4 - abs(d30:48)) * (EJS_Y4 - abs(d30:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X4 - abs(d31:48)) * (EJS_X4 - abs(d31:48)) + (EJS_Y4 - abs(d32:48)) * (EJS_Y4 - abs(d32:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X4 - abs(d33:48)) * (EJS_X4 - abs(d33:48)) + (EJS_Y4 - abs(d34:48)) * (EJS_Y4 - abs(d34:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X4 - abs(d35:48)) * (EJS_X4 - abs(d35:48)) + (EJS_Y4 - abs(d36:48)) * (EJS_Y4 - abs(d36:48))) >= EJS_RP_R + 12.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X4 - abs(d37:48)) * (EJS_X4 - abs(d37:48)) + (EJS_Y4 - abs(d38:48)) * (EJS_Y4 - abs(d38:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X4 - abs(d39:48)) * (EJS_X4 - abs(d39:48)) + (EJS_Y4 - abs(d40:48)) * (EJS_Y4 - abs(d40:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X4 - abs(d41:48)) * (EJS_X4 - abs(d41:48)) + (EJS_Y4 - abs(d42:48)) * (EJS_Y4 - abs(d42:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X4 - abs(d43:48)) * (EJS_X4 - abs(d43:48)) + (EJS_Y4 - abs(d44:48)) * (EJS_Y4 - abs(d44:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X4 - abs(d45:48)) * (EJS_X4 - abs(d45:48)) + (EJS_Y4 - abs(d46:48)) * (EJS_Y4 - abs(d46:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X4 - abs(d47:48)) * (EJS_X4 - abs(d47:48)) + (EJS_Y4 - abs(d48:48)) * (EJS_Y4 - abs(d48:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X4 - abs(d49:48)) * (EJS_X4 - abs(d49:48)) + (EJS_Y4 - abs(d50:48)) * (EJS_Y4 - abs(d50:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X4 - abs(d51:48)) * (EJS_X4 - abs(d51:48)) + (EJS_Y4 - abs(d52:48)) * (EJS_Y4 - abs(d52:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X4 - abs(d93:48)) * (EJS_X4 - abs(d93:48)) + (EJS_Y4 - abs((d12:48 - d94:48))) * (EJS_Y4 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X4 - abs(d95:48)) * (EJS_X4 - abs(d95:48)) + (EJS_Y4 - abs((d12:48 - d96:48))) * (EJS_Y4 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X4 - abs(d97:48)) * (EJS_X4 - abs(d97:48)) + (EJS_Y4 - abs((d12:48 - d98:48))) * (EJS_Y4 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X4 - abs(d99:48)) * (EJS_X4 - abs(d99:48)) + (EJS_Y4 - abs((d12:48 - d100:48))) * (EJS_Y4 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X4 - abs(d101:48)) * (EJS_X4 - abs(d101:48)) + (EJS_Y4 - abs((d12:48 - d102:48))) * (EJS_Y4 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X4 - abs(d103:48)) * (EJS_X4 - abs(d103:48)) + (EJS_Y4 - abs((d12:48 - d104:48))) * (EJS_Y4 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X4 - abs(d105:48)) * (EJS_X4 - abs(d105:48)) + (EJS_Y4 - abs((d12:48 - d106:48))) * (EJS_Y4 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X4 - abs(d107:48)) * (EJS_X4 - abs(d107:48)) + (EJS_Y4 - abs((d12:48 - d108:48))) * (EJS_Y4 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X4 - abs(d109:48)) * (EJS_X4 - abs(d109:48)) + (EJS_Y4 - abs((d12:48 - d110:48))) * (EJS_Y4 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X4 - abs(d111:48)) * (EJS_X4 - abs(d111:48)) + (EJS_Y4 - abs((d12:48 - d112:48))) * (EJS_Y4 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X4 - abs(d113:48)) * (EJS_X4 - abs(d113:48)) + (EJS_Y4 - abs((d12:48 - d114:48))) * (EJS_Y4 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X4 - abs(d115:48)) * (EJS_X4 - abs(d115:48)) + (EJS_Y4 - abs((d12:48 - d116:48))) * (EJS_Y4 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X4 - abs(d117:48)) * (EJS_X4 - abs(d117:48)) + (EJS_Y4 - abs((d12:48 - d118:48))) * (EJS_Y4 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X4 - abs(d119:48)) * (EJS_X4 - abs(d119:48)) + (EJS_Y4 - abs((d12:48 - d120:48))) * (EJS_Y4 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X4 - abs(d121:48)) * (EJS_X4 - abs(d121:48)) + (EJS_Y4 - abs((d12:48 - d122:48))) * (EJS_Y4 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X4 - abs(d123:48)) * (EJS_X4 - abs(d123:48)) + (EJS_Y4 - abs((d12:48 - d124:48))) * (EJS_Y4 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X4 - abs(d125:48)) * (EJS_X4 - abs(d125:48)) + (EJS_Y4 - abs((d12:48 - d126:48))) * (EJS_Y4 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X4 - abs(d127:48)) * (EJS_X4 - abs(d127:48)) + (EJS_Y4 - abs((d12:48 - d128:48))) * (EJS_Y4 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X4 - abs(d129:48)) * (EJS_X4 - abs(d129:48)) + (EJS_Y4 - abs((d12:48 - d130:48))) * (EJS_Y4 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X4 - abs(d131:48)) * (EJS_X4 - abs(d131:48)) + (EJS_Y4 - abs((d12:48 - d132:48))) * (EJS_Y4 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 12.5 + 2), 1, 0)",
    "EJS_L3 = if(EJS_X6 >= 13.5 & EJS_X6 + 12.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y6 + 12.5 + 2 <= EJS_HLS & sqrt((EJS_X6 - abs(d29:48)) * (EJS_X6 - abs(d29:48)) + (EJS_Y6 - abs(d30:48)) * (EJS_Y6 - abs(d30:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X6 - abs(d31:48)) * (EJS_X6 - abs(d31:48)) + (EJS_Y6 - abs(d32:48)) * (EJS_Y6 - abs(d32:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X6 - abs(d33:48)) * (EJS_X6 - abs(d33:48)) + (EJS_Y6 - abs(d34:48)) * (EJS_Y6 - abs(d34:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X6 - abs(d35:48)) * (EJS_X6 - abs(d35:48)) + (EJS_Y6 - abs(d36:48)) * (EJS_Y6 - abs(d36:48))) >= EJS_RP_R + 12.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X6 - abs(d37:48)) * (EJS_X6 - abs(d37:48)) + (EJS_Y6 - abs(d38:48)) * (EJS_Y6 - abs(d38:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X6 - abs(d39:48)) * (EJS_X6 - abs(d39:48)) + (EJS_Y6 - abs(d40:48)) * (EJS_Y6 - abs(d40:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X6 - abs(d41:48)) * (EJS_X6 - abs(d41:48)) + (EJS_Y6 - abs(d42:48)) * (EJS_Y6 - abs(d42:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X6 - abs(d43:48)) * (EJS_X6 - abs(d43:48)) + (EJS_Y6 - abs(d44:48)) * (EJS_Y6 - abs(d44:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X6 - abs(d45:48)) * (EJS_X6 - abs(d45:48)) + (EJS_Y6 - abs(d46:48)) * (EJS_Y6 - abs(d46:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X6 - abs(d47:48)) * (EJS_X6 - abs(d47:48)) + (EJS_Y6 - abs(d48:48)) * (EJS_Y6 - abs(d48:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X6 - abs(d49:48)) * (EJS_X6 - abs(d49:48)) + (EJS_Y6 - abs(d50:48)) * (EJS_Y6 - abs(d50:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X6 - abs(d51:48)) * (EJS_X6 - abs(d51:48)) + (EJS_Y6 - abs(d52:48)) * (EJS_Y6 - abs(d52:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X6 - abs(d93:48)) * (EJS_X6 - abs(d93:48)) + (EJS_Y6 - abs((d12:48 - d94:48))) * (EJS_Y6 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X6 - abs(d95:48)) * (EJS_X6 - abs(d95:48)) + (EJS_Y6 - abs((d12:48 - d96:48))) * (EJS_Y6 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X6 - abs(d97:48)) * (EJS_X6 - abs(d97:48)) + (EJS_Y6 - abs((d12:48 - d98:48))) * (EJS_Y6 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X6 - abs(d99:48)) * (EJS_X6 - abs(d99:48)) + (EJS_Y6 - abs((d12:48 - d100:48))) * (EJS_Y6 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X6 - abs(d101:48)) * (EJS_X6 - abs(d101:48)) + (EJS_Y6 - abs((d12:48 - d102:48))) * (EJS_Y6 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X6 - abs(d103:48)) * (EJS_X6 - abs(d103:48)) + (EJS_Y6 - abs((d12:48 - d104:48))) * (EJS_Y6 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X6 - abs(d105:48)) * (EJS_X6 - abs(d105:48)) + (EJS_Y6 - abs((d12:48 - d106:48))) * (EJS_Y6 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X6 - abs(d107:48)) * (EJS_X6 - abs(d107:48)) + (EJS_Y6 - abs((d12:48 - d108:48))) * (EJS_Y6 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X6 - abs(d109:48)) * (EJS_X6 - abs(d109:48)) + (EJS_Y6 - abs((d12:48 - d110:48))) * (EJS_Y6 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X6 - abs(d111:48)) * (EJS_X6 - abs(d111:48)) + (EJS_Y6 - abs((d12:48 - d112:48))) * (EJS_Y6 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X6 - abs(d113:48)) * (EJS_X6 - abs(d113:48)) + (EJS_Y6 - abs((d12:48 - d114:48))) * (EJS_Y6 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X6 - abs(d115:48)) * (EJS_X6 - abs(d115:48)) + (EJS_Y6 - abs((d12:48 - d116:48))) * (EJS_Y6 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X6 - abs(d117:48)) * (EJS_X6 - abs(d117:48)) + (EJS_Y6 - abs((d12:48 - d118:48))) * (EJS_Y6 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X6 - abs(d119:48)) * (EJS_X6 - abs(d119:48)) + (EJS_Y6 - abs((d12:48 - d120:48))) * (EJS_Y6 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X6 - abs(d121:48)) * (EJS_X6 - abs(d121:48)) + (EJS_Y6 - abs((d12:48 - d122:48))) * (EJS_Y6 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X6 - abs(d123:48)) * (EJS_X6 - abs(d123:48)) + (EJS_Y6 - abs((d12:48 - d124:48))) * (EJS_Y6 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X6 - abs(d125:48)) * (EJS_X6 - abs(d125:48)) + (EJS_Y6 - abs((d12:48 - d126:48))) * (EJS_Y6 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X6 - abs(d127:48)) * (EJS_X6 - abs(d127:48)) + (EJS_Y6 - abs((d12:48 - d128:48))) * (EJS_Y6 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X6 - abs(d129:48)) * (EJS_X6 - abs(d129:48)) + (EJS_Y6 - abs((d12:48 - d130:48))) * (EJS_Y6 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X6 - abs(d131:48)) * (EJS_X6 - abs(d131:48)) + (EJS_Y6 - abs((d12:48 - d132:48))) * (EJS_Y6 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 12.5 + 2), 1, 0)",
    "EJS_L4 = if(EJS_X9 >= 13.5 & EJS_X9 + 12.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y9 + 12.5 + 2 <= EJS_HLS & sqrt((EJS_X9 - abs(d29:48)) * (EJS_X9 - abs(d29:48)) + (EJS_Y9 - abs(d30:48)) * (EJS_Y9 - abs(d30:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X9 - abs(d31:48)) * (EJS_X9 - abs(d31:48)) + (EJS_Y9 - abs(d32:48)) * (EJS_Y9 - abs(d32:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X9 - abs(d33:48)) * (EJS_X9 - abs(d33:48)) + (EJS_Y9 - abs(d34:48)) * (EJS_Y9 - abs(d34:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X9 - abs(d35:48)) * (EJS_X9 - abs(d35:48)) + (EJS_Y9 - abs(d36:48)) * (EJS_Y9 - abs(d36:48))) >= EJS_RP_R + 12.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X9 - abs(d37:48)) * (EJS_X9 - abs(d37:48)) + (EJS_Y9 - abs(d38:48)) * (EJS_Y9 - abs(d38:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X9 - abs(d39:48)) * (EJS_X9 - abs(d39:48)) + (EJS_Y9 - abs(d40:48)) * (EJS_Y9 - abs(d40:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X9 - abs(d41:48)) * (EJS_X9 - abs(d41:48)) + (EJS_Y9 - abs(d42:48)) * (EJS_Y9 - abs(d42:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X9 - abs(d43:48)) * (EJS_X9 - abs(d43:48)) + (EJS_Y9 - abs(d44:48)) * (EJS_Y9 - abs(d44:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X9 - abs(d45:48)) * (EJS_X9 - abs(d45:48)) + (EJS_Y9 - abs(d46:48)) * (EJS_Y9 - abs(d46:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X9 - abs(d47:48)) * (EJS_X9 - abs(d47:48)) + (EJS_Y9 - abs(d48:48)) * (EJS_Y9 - abs(d48:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X9 - abs(d49:48)) * (EJS_X9 - abs(d49:48)) + (EJS_Y9 - abs(d50:48)) * (EJS_Y9 - abs(d50:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X9 - abs(d51:48)) * (EJS_X9 - abs(d51:48)) + (EJS_Y9 - abs(d52:48)) * (EJS_Y9 - abs(d52:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X9 - abs(d93:48)) * (EJS_X9 - abs(d93:48)) + (EJS_Y9 - abs((d12:48 - d94:48))) * (EJS_Y9 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X9 - abs(d95:48)) * (EJS_X9 - abs(d95:48)) + (EJS_Y9 - abs((d12:48 - d96:48))) * (EJS_Y9 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X9 - abs(d97:48)) * (EJS_X9 - abs(d97:48)) + (EJS_Y9 - abs((d12:48 - d98:48))) * (EJS_Y9 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X9 - abs(d99:48)) * (EJS_X9 - abs(d99:48)) + (EJS_Y9 - abs((d12:48 - d100:48))) * (EJS_Y9 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X9 - abs(d101:48)) * (EJS_X9 - abs(d101:48)) + (EJS_Y9 - abs((d12:48 - d102:48))) * (EJS_Y9 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X9 - abs(d103:48)) * (EJS_X9 - abs(d103:48)) + (EJS_Y9 - abs((d12:48 - d104:48))) * (EJS_Y9 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X9 - abs(d105:48)) * (EJS_X9 - abs(d105:48)) + (EJS_Y9 - abs((d12:48 - d106:48))) * (EJS_Y9 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X9 - abs(d107:48)) * (EJS_X9 - abs(d107:48)) + (EJS_Y9 - abs((d12:48 - d108:48))) * (EJS_Y9 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X9 - abs(d109:48)) * (EJS_X9 - abs(d109:48)) + (EJS_Y9 - abs((d12:48 - d110:48))) * (EJS_Y9 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X9 - abs(d111:48)) * (EJS_X9 - abs(d111:48)) + (EJS_Y9 - abs((d12:48 - d112:48))) * (EJS_Y9 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X9 - abs(d113:48)) * (EJS_X9 - abs(d113:48)) + (EJS_Y9 - abs((d12:48 - d114:48))) * (EJS_Y9 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X9 - abs(d115:48)) * (EJS_X9 - abs(d115:48)) + (EJS_Y9 - abs((d12:48 - d116:48))) * (EJS_Y9 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X9 - abs(d117:48)) * (EJS_X9 - abs(d117:48)) + (EJS_Y9 - abs((d12:48 - d118:48))) * (EJS_Y9 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X9 - abs(d119:48)) * (EJS_X9 - abs(d119:48)) + (EJS_Y9 - abs((d12:48 - d120:48))) * (EJS_Y9 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X9 - abs(d121:48)) * (EJS_X9 - abs(d121:48)) + (EJS_Y9 - abs((d12:48 - d122:48))) * (EJS_Y9 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X9 - abs(d123:48)) * (EJS_X9 - abs(d123:48)) + (EJS_Y9 - abs((d12:48 - d124:48))) * (EJS_Y9 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X9 - abs(d125:48)) * (EJS_X9 - abs(d125:48)) + (EJS_Y9 - abs((d12:48 - d126:48))) * (EJS_Y9 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X9 - abs(d127:48)) * (EJS_X9 - abs(d127:48)) + (EJS_Y9 - abs((d12:48 - d128:48))) * (EJS_Y9 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X9 - abs(d129:48)) * (EJS_X9 - abs(d129:48)) + (EJS_Y9 - abs((d12:48 - d130:48))) * (EJS_Y9 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X9 - abs(d131:48)) * (EJS_X9 - abs(d131:48)) + (EJS_Y9 - abs((d12:48 - d132:48))) * (EJS_Y9 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 12.5 + 2), 1, 0)",
    "EJS_L5 = if(EJS_X12 >= 13.5 & EJS_X12 + 12.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y12 + 12.5 + 2 <= EJS_HLS & sqrt((EJS_X12 - abs(d29:48)) * (EJS_X12 - abs(d29:48)) + (EJS_Y12 - abs(d30:48)) * (EJS_Y12 - abs(d30:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X12 - abs(d31:48)) * (EJS_X12 - abs(d31:48)) + (EJS_Y12 - abs(d32:48)) * (EJS_Y12 - abs(d32:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X12 - abs(d33:48)) * (EJS_X12 - abs(d33:48)) + (EJS_Y12 - abs(d34:48)) * (EJS_Y12 - abs(d34:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X12 - abs(d35:48)) * (EJS_X12 - abs(d35:48)) + (EJS_Y12 - abs(d36:48)) * (EJS_Y12 - abs(d36:48))) >= EJS_RP_R + 12.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X12 - abs(d37:48)) * (EJS_X12 - abs(d37:48)) + (EJS_Y12 - abs(d38:48)) * (EJS_Y12 - abs(d38:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X12 - abs(d39:48)) * (EJS_X12 - abs(d39:48)) + (EJS_Y12 - abs(d40:48)) * (EJS_Y12 - abs(d40:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X12 - abs(d41:48)) * (EJS_X12 - abs(d41:48)) + (EJS_Y12 - abs(d42:48)) * (EJS_Y12 - abs(d42:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X12 - abs(d43:48)) * (EJS_X12 - abs(d43:48)) + (EJS_Y12 - abs(d44:48)) * (EJS_Y12 - abs(d44:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X12 - abs(d45:48)) * (EJS_X12 - abs(d45:48)) + (EJS_Y12 - abs(d46:48)) * (EJS_Y12 - abs(d46:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X12 - abs(d47:48)) * (EJS_X12 - abs(d47:48)) + (EJS_Y12 - abs(d48:48)) * (EJS_Y12 - abs(d48:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X12 - abs(d49:48)) * (EJS_X12 - abs(d49:48)) + (EJS_Y12 - abs(d50:48)) * (EJS_Y12 - abs(d50:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X12 - abs(d51:48)) * (EJS_X12 - abs(d51:48)) + (EJS_Y12 - abs(d52:48)) * (EJS_Y12 - abs(d52:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X12 - abs(d93:48)) * (EJS_X12 - abs(d93:48)) + (EJS_Y12 - abs((d12:48 - d94:48))) * (EJS_Y12 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X12 - abs(d95:48)) * (EJS_X12 - abs(d95:48)) + (EJS_Y12 - abs((d12:48 - d96:48))) * (EJS_Y12 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X12 - abs(d97:48)) * (EJS_X12 - abs(d97:48)) + (EJS_Y12 - abs((d12:48 - d98:48))) * (EJS_Y12 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X12 - abs(d99:48)) * (EJS_X12 - abs(d99:48)) + (EJS_Y12 - abs((d12:48 - d100:48))) * (EJS_Y12 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X12 - abs(d101:48)) * (EJS_X12 - abs(d101:48)) + (EJS_Y12 - abs((d12:48 - d102:48))) * (EJS_Y12 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X12 - abs(d103:48)) * (EJS_X12 - abs(d103:48)) + (EJS_Y12 - abs((d12:48 - d104:48))) * (EJS_Y12 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X12 - abs(d105:48)) * (EJS_X12 - abs(d105:48)) + (EJS_Y12 - abs((d12:48 - d106:48))) * (EJS_Y12 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X12 - abs(d107:48)) * (EJS_X12 - abs(d107:48)) + (EJS_Y12 - abs((d12:48 - d108:48))) * (EJS_Y12 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X12 - abs(d109:48)) * (EJS_X12 - abs(d109:48)) + (EJS_Y12 - abs((d12:48 - d110:48))) * (EJS_Y12 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X12 - abs(d111:48)) * (EJS_X12 - abs(d111:48)) + (EJS_Y12 - abs((d12:48 - d112:48))) * (EJS_Y12 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X12 - abs(d113:48)) * (EJS_X12 - abs(d113:48)) + (EJS_Y12 - abs((d12:48 - d114:48))) * (EJS_Y12 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X12 - abs(d115:48)) * (EJS_X12 - abs(d115:48)) + (EJS_Y12 - abs((d12:48 - d116:48))) * (EJS_Y12 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X12 - abs(d117:48)) * (EJS_X12 - abs(d117:48)) + (EJS_Y12 - abs((d12:48 - d118:48))) * (EJS_Y12 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X12 - abs(d119:48)) * (EJS_X12 - abs(d119:48)) + (EJS_Y12 - abs((d12:48 - d120:48))) * (EJS_Y12 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X12 - abs(d121:48)) * (EJS_X12 - abs(d121:48)) + (EJS_Y12 - abs((d12:48 - d122:48))) * (EJS_Y12 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X12 - abs(d123:48)) * (EJS_X12 - abs(d123:48)) + (EJS_Y12 - abs((d12:48 - d124:48))) * (EJS_Y12 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X12 - abs(d125:48)) * (EJS_X12 - abs(d125:48)) + (EJS_Y12 - abs((d12:48 - d126:48))) * (EJS_Y12 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X12 - abs(d127:48)) * (EJS_X12 - abs(d127:48)) + (EJS_Y12 - abs((d12:48 - d128:48))) * (EJS_Y12 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X12 - abs(d129:48)) * (EJS_X12 - abs(d129:48)) + (EJS_Y12 - abs((d12:48 - d130:48))) * (EJS_Y12 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X12 - abs(d131:48)) * (EJS_X12 - abs(d131:48)) + (EJS_Y12 - abs((d12:48 - d132:48))) * (EJS_Y12 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 12.5 + 2), 1, 0)",
    "EJS_L6 = if(EJS_X16 >= 13.5 & EJS_X16 + 12.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y16 + 12.5 + 2 <= EJS_HLS & sqrt((EJS_X16 - abs(d29:48)) * (EJS_X16 - abs(d29:48)) + (EJS_Y16 - abs(d30:48)) * (EJS_Y16 - abs(d30:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X16 - abs(d31:48)) * (EJS_X16 - abs(d31:48)) + (EJS_Y16 - abs(d32:48)) * (EJS_Y16 - abs(d32:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X16 - abs(d33:48)) * (EJS_X16 - abs(d33:48)) + (EJS_Y16 - abs(d34:48)) * (EJS_Y16 - abs(d34:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X16 - abs(d35:48)) * (EJS_X16 - abs(d35:48)) + (EJS_Y16 - abs(d36:48)) * (EJS_Y16 - abs(d36:48))) >= EJS_RP_R + 12.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X16 - abs(d37:48)) * (EJS_X16 - abs(d37:48)) + (EJS_Y16 - abs(d38:48)) * (EJS_Y16 - abs(d38:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X16 - abs(d39:48)) * (EJS_X16 - abs(d39:48)) + (EJS_Y16 - abs(d40:48)) * (EJS_Y16 - abs(d40:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X16 - abs(d41:48)) * (EJS_X16 - abs(d41:48)) + (EJS_Y16 - abs(d42:48)) * (EJS_Y16 - abs(d42:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X16 - abs(d43:48)) * (EJS_X16 - abs(d43:48)) + (EJS_Y16 - abs(d44:48)) * (EJS_Y16 - abs(d44:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X16 - abs(d45:48)) * (EJS_X16 - abs(d45:48)) + (EJS_Y16 - abs(d46:48)) * (EJS_Y16 - abs(d46:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X16 - abs(d47:48)) * (EJS_X16 - abs(d47:48)) + (EJS_Y16 - abs(d48:48)) * (EJS_Y16 - abs(d48:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X16 - abs(d49:48)) * (EJS_X16 - abs(d49:48)) + (EJS_Y16 - abs(d50:48)) * (EJS_Y16 - abs(d50:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X16 - abs(d51:48)) * (EJS_X16 - abs(d51:48)) + (EJS_Y16 - abs(d52:48)) * (EJS_Y16 - abs(d52:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X16 - abs(d93:48)) * (EJS_X16 - abs(d93:48)) + (EJS_Y16 - abs((d12:48 - d94:48))) * (EJS_Y16 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X16 - abs(d95:48)) * (EJS_X16 - abs(d95:48)) + (EJS_Y16 - abs((d12:48 - d96:48))) * (EJS_Y16 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X16 - abs(d97:48)) * (EJS_X16 - abs(d97:48)) + (EJS_Y16 - abs((d12:48 - d98:48))) * (EJS_Y16 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X16 - abs(d99:48)) * (EJS_X16 - abs(d99:48)) + (EJS_Y16 - abs((d12:48 - d100:48))) * (EJS_Y16 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X16 - abs(d101:48)) * (EJS_X16 - abs(d101:48)) + (EJS_Y16 - abs((d12:48 - d102:48))) * (EJS_Y16 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X16 - abs(d103:48)) * (EJS_X16 - abs(d103:48)) + (EJS_Y16 - abs((d12:48 - d104:48))) * (EJS_Y16 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X16 - abs(d105:48)) * (EJS_X16 - abs(d105:48)) + (EJS_Y16 - abs((d12:48 - d106:48))) * (EJS_Y16 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X16 - abs(d107:48)) * (EJS_X16 - abs(d107:48)) + (EJS_Y16 - abs((d12:48 - d108:48))) * (EJS_Y16 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X16 - abs(d109:48)) * (EJS_X16 - abs(d109:48)) + (EJS_Y16 - abs((d12:48 - d110:48))) * (EJS_Y16 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X16 - abs(d111:48)) * (EJS_X16 - abs(d111:48)) + (EJS_Y16 - abs((d12:48 - d112:48))) * (EJS_Y16 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X16 - abs(d113:48)) * (EJS_X16 - abs(d113:48)) + (EJS_Y16 - abs((d12:48 - d114:48))) * (EJS_Y16 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X16 - abs(d115:48)) * (EJS_X16 - abs(d115:48)) + (EJS_Y16 - abs((d12:48 - d116:48))) * (EJS_Y16 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X16 - abs(d117:48)) * (EJS_X16 - abs(d117:48)) + (EJS_Y16 - abs((d12:48 - d118:48))) * (EJS_Y16 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X16 - abs(d119:48)) * (EJS_X16 - abs(d119:48)) + (EJS_Y16 - abs((d12:48 - d120:48))) * (EJS_Y16 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X16 - abs(d121:48)) * (EJS_X16 - abs(d121:48)) + (EJS_Y16 - abs((d12:48 - d122:48))) * (EJS_Y16 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X16 - abs(d123:48)) * (EJS_X16 - abs(d123:48)) + (EJS_Y16 - abs((d12:48 - d124:48))) * (EJS_Y16 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X16 - abs(d125:48)) * (EJS_X16 - abs(d125:48)) + (EJS_Y16 - abs((d12:48 - d126:48))) * (EJS_Y16 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X16 - abs(d127:48)) * (EJS_X16 - abs(d127:48)) + (EJS_Y16 - abs((d12:48 - d128:48))) * (EJS_Y16 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X16 - abs(d129:48)) * (EJS_X16 - abs(d129:48)) + (EJS_Y16 - abs((d12:48 - d130:48))) * (EJS_Y16 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X16 - abs(d131:48)) * (EJS_X16 - abs(d131:48)) + (EJS_Y16 - abs((d12:48 - d132:48))) * (EJS_Y16 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 12.5 + 2), 1, 0)",
    "EJS_L7 = if(EJS_X17 >= 13.5 & EJS_X17 + 12.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y17 + 12.5 + 2 <= EJS_HLS & sqrt((EJS_X17 - abs(d29:48)) * (EJS_X17 - abs(d29:48)) + (EJS_Y17 - abs(d30:48)) * (EJS_Y17 - abs(d30:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X17 - abs(d31:48)) * (EJS_X17 - abs(d31:48)) + (EJS_Y17 - abs(d32:48)) * (EJS_Y17 - abs(d32:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X17 - abs(d33:48)) * (EJS_X17 - abs(d33:48)) + (EJS_Y17 - abs(d34:48)) * (EJS_Y17 - abs(d34:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X17 - abs(d35:48)) * (EJS_X17 - abs(d35:48)) + (EJS_Y17 - abs(d36:48)) * (EJS_Y17 - abs(d36:48))) >= EJS_RP_R + 12.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X17 - abs(d37:48)) * (EJS_X17 - abs(d37:48)) + (EJS_Y17 - abs(d38:48)) * (EJS_Y17 - abs(d38:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X17 - abs(d39:48)) * (EJS_X17 - abs(d39:48)) + (EJS_Y17 - abs(d40:48)) * (EJS_Y17 - abs(d40:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X17 - abs(d41:48)) * (EJS_X17 - abs(d41:48)) + (EJS_Y17 - abs(d42:48)) * (EJS_Y17 - abs(d42:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X17 - abs(d43:48)) * (EJS_X17 - abs(d43:48)) + (EJS_Y17 - abs(d44:48)) * (EJS_Y17 - abs(d44:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X17 - abs(d45:48)) * (EJS_X17 - abs(d45:48)) + (EJS_Y17 - abs(d46:48)) * (EJS_Y17 - abs(d46:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X17 - abs(d47:48)) * (EJS_X17 - abs(d47:48)) + (EJS_Y17 - abs(d48:48)) * (EJS_Y17 - abs(d48:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X17 - abs(d49:48)) * (EJS_X17 - abs(d49:48)) + (EJS_Y17 - abs(d50:48)) * (EJS_Y17 - abs(d50:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X17 - abs(d51:48)) * (EJS_X17 - abs(d51:48)) + (EJS_Y17 - abs(d52:48)) * (EJS_Y17 - abs(d52:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X17 - abs(d93:48)) * (EJS_X17 - abs(d93:48)) + (EJS_Y17 - abs((d12:48 - d94:48))) * (EJS_Y17 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X17 - abs(d95:48)) * (EJS_X17 - abs(d95:48)) + (EJS_Y17 - abs((d12:48 - d96:48))) * (EJS_Y17 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X17 - abs(d97:48)) * (EJS_X17 - abs(d97:48)) + (EJS_Y17 - abs((d12:48 - d98:48))) * (EJS_Y17 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X17 - abs(d99:48)) * (EJS_X17 - abs(d99:48)) + (EJS_Y17 - abs((d12:48 - d100:48))) * (EJS_Y17 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X17 - abs(d101:48)) * (EJS_X17 - abs(d101:48)) + (EJS_Y17 - abs((d12:48 - d102:48))) * (EJS_Y17 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X17 - abs(d103:48)) * (EJS_X17 - abs(d103:48)) + (EJS_Y17 - abs((d12:48 - d104:48))) * (EJS_Y17 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X17 - abs(d105:48)) * (EJS_X17 - abs(d105:48)) + (EJS_Y17 - abs((d12:48 - d106:48))) * (EJS_Y17 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X17 - abs(d107:48)) * (EJS_X17 - abs(d107:48)) + (EJS_Y17 - abs((d12:48 - d108:48))) * (EJS_Y17 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X17 - abs(d109:48)) * (EJS_X17 - abs(d109:48)) + (EJS_Y17 - abs((d12:48 - d110:48))) * (EJS_Y17 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X17 - abs(d111:48)) * (EJS_X17 - abs(d111:48)) + (EJS_Y17 - abs((d12:48 - d112:48))) * (EJS_Y17 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X17 - abs(d113:48)) * (EJS_X17 - abs(d113:48)) + (EJS_Y17 - abs((d12:48 - d114:48))) * (EJS_Y17 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X17 - abs(d115:48)) * (EJS_X17 - abs(d115:48)) + (EJS_Y17 - abs((d12:48 - d116:48))) * (EJS_Y17 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X17 - abs(d117:48)) * (EJS_X17 - abs(d117:48)) + (EJS_Y17 - abs((d12:48 - d118:48))) * (EJS_Y17 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X17 - abs(d119:48)) * (EJS_X17 - abs(d119:48)) + (EJS_Y17 - abs((d12:48 - d120:48))) * (EJS_Y17 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X17 - abs(d121:48)) * (EJS_X17 - abs(d121:48)) + (EJS_Y17 - abs((d12:48 - d122:48))) * (EJS_Y17 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X17 - abs(d123:48)) * (EJS_X17 - abs(d123:48)) + (EJS_Y17 - abs((d12:48 - d124:48))) * (EJS_Y17 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X17 - abs(d125:48)) * (EJS_X17 - abs(d125:48)) + (EJS_Y17 - abs((d12:48 - d126:48))) * (EJS_Y17 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X17 - abs(d127:48)) * (EJS_X17 - abs(d127:48)) + (EJS_Y17 - abs((d12:48 - d128:48))) * (EJS_Y17 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X17 - abs(d129:48)) * (EJS_X17 - abs(d129:48)) + (EJS_Y17 - abs((d12:48 - d130:48))) * (EJS_Y17 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X17 - abs(d131:48)) * (EJS_X17 - abs(d131:48)) + (EJS_Y17 - abs((d12:48 - d132:48))) * (EJS_Y17 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 12.5 + 2), 1, 0)",
    "EJS_L8 = if(EJS_X18 >= 13.5 & EJS_X18 + 12.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y18 + 12.5 + 2 <= EJS_HLS & sqrt((EJS_X18 - abs(d29:48)) * (EJS_X18 - abs(d29:48)) + (EJS_Y18 - abs(d30:48)) * (EJS_Y18 - abs(d30:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X18 - abs(d31:48)) * (EJS_X18 - abs(d31:48)) + (EJS_Y18 - abs(d32:48)) * (EJS_Y18 - abs(d32:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X18 - abs(d33:48)) * (EJS_X18 - abs(d33:48)) + (EJS_Y18 - abs(d34:48)) * (EJS_Y18 - abs(d34:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X18 - abs(d35:48)) * (EJS_X18 - abs(d35:48)) + (EJS_Y18 - abs(d36:48)) * (EJS_Y18 - abs(d36:48))) >= EJS_RP_R + 12.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X18 - abs(d37:48)) * (EJS_X18 - abs(d37:48)) + (EJS_Y18 - abs(d38:48)) * (EJS_Y18 - abs(d38:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X18 - abs(d39:48)) * (EJS_X18 - abs(d39:48)) + (EJS_Y18 - abs(d40:48)) * (EJS_Y18 - abs(d40:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X18 - abs(d41:48)) * (EJS_X18 - abs(d41:48)) + (EJS_Y18 - abs(d42:48)) * (EJS_Y18 - abs(d42:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X18 - abs(d43:48)) * (EJS_X18 - abs(d43:48)) + (EJS_Y18 - abs(d44:48)) * (EJS_Y18 - abs(d44:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X18 - abs(d45:48)) * (EJS_X18 - abs(d45:48)) + (EJS_Y18 - abs(d46:48)) * (EJS_Y18 - abs(d46:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X18 - abs(d47:48)) * (EJS_X18 - abs(d47:48)) + (EJS_Y18 - abs(d48:48)) * (EJS_Y18 - abs(d48:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X18 - abs(d49:48)) * (EJS_X18 - abs(d49:48)) + (EJS_Y18 - abs(d50:48)) * (EJS_Y18 - abs(d50:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X18 - abs(d51:48)) * (EJS_X18 - abs(d51:48)) + (EJS_Y18 - abs(d52:48)) * (EJS_Y18 - abs(d52:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X18 - abs(d93:48)) * (EJS_X18 - abs(d93:48)) + (EJS_Y18 - abs((d12:48 - d94:48))) * (EJS_Y18 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X18 - abs(d95:48)) * (EJS_X18 - abs(d95:48)) + (EJS_Y18 - abs((d12:48 - d96:48))) * (EJS_Y18 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X18 - abs(d97:48)) * (EJS_X18 - abs(d97:48)) + (EJS_Y18 - abs((d12:48 - d98:48))) * (EJS_Y18 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X18 - abs(d99:48)) * (EJS_X18 - abs(d99:48)) + (EJS_Y18 - abs((d12:48 - d100:48))) * (EJS_Y18 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X18 - abs(d101:48)) * (EJS_X18 - abs(d101:48)) + (EJS_Y18 - abs((d12:48 - d102:48))) * (EJS_Y18 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X18 - abs(d103:48)) * (EJS_X18 - abs(d103:48)) + (EJS_Y18 - abs((d12:48 - d104:48))) * (EJS_Y18 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X18 - abs(d105:48)) * (EJS_X18 - abs(d105:48)) + (EJS_Y18 - abs((d12:48 - d106:48))) * (EJS_Y18 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X18 - abs(d107:48)) * (EJS_X18 - abs(d107:48)) + (EJS_Y18 - abs((d12:48 - d108:48))) * (EJS_Y18 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X18 - abs(d109:48)) * (EJS_X18 - abs(d109:48)) + (EJS_Y18 - abs((d12:48 - d110:48))) * (EJS_Y18 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X18 - abs(d111:48)) * (EJS_X18 - abs(d111:48)) + (EJS_Y18 - abs((d12:48 - d112:48))) * (EJS_Y18 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X18 - abs(d113:48)) * (EJS_X18 - abs(d113:48)) + (EJS_Y18 - abs((d12:48 - d114:48))) * (EJS_Y18 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X18 - abs(d115:48)) * (EJS_X18 - abs(d115:48)) + (EJS_Y18 - abs((d12:48 - d116:48))) * (EJS_Y18 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X18 - abs(d117:48)) * (EJS_X18 - abs(d117:48)) + (EJS_Y18 - abs((d12:48 - d118:48))) * (EJS_Y18 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X18 - abs(d119:48)) * (EJS_X18 - abs(d119:48)) + (EJS_Y18 - abs((d12:48 - d120:48))) * (EJS_Y18 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X18 - abs(d121:48)) * (EJS_X18 - abs(d121:48)) + (EJS_Y18 - abs((d12:48 - d122:48))) * (EJS_Y18 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X18 - abs(d123:48)) * (EJS_X18 - abs(d123:48)) + (EJS_Y18 - abs((d12:48 - d124:48))) * (EJS_Y18 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X18 - abs(d125:48)) * (EJS_X18 - abs(d125:48)) + (EJS_Y18 - abs((d12:48 - d126:48))) * (EJS_Y18 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X18 - abs(d127:48)) * (EJS_X18 - abs(d127:48)) + (EJS_Y18 - abs((d12:48 - d128:48))) * (EJS_Y18 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X18 - abs(d129:48)) * (EJS_X18 - abs(d129:48)) + (EJS_Y18 - abs((d12:48 - d130:48))) * (EJS_Y18 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X18 - abs(d131:48)) * (EJS_X18 - abs(d131:48)) + (EJS_Y18 - abs((d12:48 - d132:48))) * (EJS_Y18 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 12.5 + 2), 1, 0)",
    "EJS_L9 = if(EJS_X20 >= 13.5 & EJS_X20 + 12.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y20 + 12.5 + 2 <= EJS_HLS & sqrt((EJS_X20 - abs(d29:48)) * (EJS_X20 - abs(d29:48)) + (EJS_Y20 - abs(d30:48)) * (EJS_Y20 - abs(d30:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X20 - abs(d31:48)) * (EJS_X20 - abs(d31:48)) + (EJS_Y20 - abs(d32:48)) * (EJS_Y20 - abs(d32:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X20 - abs(d33:48)) * (EJS_X20 - abs(d33:48)) + (EJS_Y20 - abs(d34:48)) * (EJS_Y20 - abs(d34:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X20 - abs(d35:48)) * (EJS_X20 - abs(d35:48)) + (EJS_Y20 - abs(d36:48)) * (EJS_Y20 - abs(d36:48))) >= EJS_RP_R + 12.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X20 - abs(d37:48)) * (EJS_X20 - abs(d37:48)) + (EJS_Y20 - abs(d38:48)) * (EJS_Y20 - abs(d38:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X20 - abs(d39:48)) * (EJS_X20 - abs(d39:48)) + (EJS_Y20 - abs(d40:48)) * (EJS_Y20 - abs(d40:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X20 - abs(d41:48)) * (EJS_X20 - abs(d41:48)) + (EJS_Y20 - abs(d42:48)) * (EJS_Y20 - abs(d42:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X20 - abs(d43:48)) * (EJS_X20 - abs(d43:48)) + (EJS_Y20 - abs(d44:48)) * (EJS_Y20 - abs(d44:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X20 - abs(d45:48)) * (EJS_X20 - abs(d45:48)) + (EJS_Y20 - abs(d46:48)) * (EJS_Y20 - abs(d46:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X20 - abs(d47:48)) * (EJS_X20 - abs(d47:48)) + (EJS_Y20 - abs(d48:48)) * (EJS_Y20 - abs(d48:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X20 - abs(d49:48)) * (EJS_X20 - abs(d49:48)) + (EJS_Y20 - abs(d50:48)) * (EJS_Y20 - abs(d50:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X20 - abs(d51:48)) * (EJS_X20 - abs(d51:48)) + (EJS_Y20 - abs(d52:48)) * (EJS_Y20 - abs(d52:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X20 - abs(d93:48)) * (EJS_X20 - abs(d93:48)) + (EJS_Y20 - abs((d12:48 - d94:48))) * (EJS_Y20 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X20 - abs(d95:48)) * (EJS_X20 - abs(d95:48)) + (EJS_Y20 - abs((d12:48 - d96:48))) * (EJS_Y20 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X20 - abs(d97:48)) * (EJS_X20 - abs(d97:48)) + (EJS_Y20 - abs((d12:48 - d98:48))) * (EJS_Y20 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X20 - abs(d99:48)) * (EJS_X20 - abs(d99:48)) + (EJS_Y20 - abs((d12:48 - d100:48))) * (EJS_Y20 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X20 - abs(d101:48)) * (EJS_X20 - abs(d101:48)) + (EJS_Y20 - abs((d12:48 - d102:48))) * (EJS_Y20 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X20 - abs(d103:48)) * (EJS_X20 - abs(d103:48)) + (EJS_Y20 - abs((d12:48 - d104:48))) * (EJS_Y20 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X20 - abs(d105:48)) * (EJS_X20 - abs(d105:48)) + (EJS_Y20 - abs((d12:48 - d106:48))) * (EJS_Y20 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X20 - abs(d107:48)) * (EJS_X20 - abs(d107:48)) + (EJS_Y20 - abs((d12:48 - d108:48))) * (EJS_Y20 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X20 - abs(d109:48)) * (EJS_X20 - abs(d109:48)) + (EJS_Y20 - abs((d12:48 - d110:48))) * (EJS_Y20 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X20 - abs(d111:48)) * (EJS_X20 - abs(d111:48)) + (EJS_Y20 - abs((d12:48 - d112:48))) * (EJS_Y20 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X20 - abs(d113:48)) * (EJS_X20 - abs(d113:48)) + (EJS_Y20 - abs((d12:48 - d114:48))) * (EJS_Y20 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X20 - abs(d115:48)) * (EJS_X20 - abs(d115:48)) + (EJS_Y20 - abs((d12:48 - d116:48))) * (EJS_Y20 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X20 - abs(d117:48)) * (EJS_X20 - abs(d117:48)) + (EJS_Y20 - abs((d12:48 - d118:48))) * (EJS_Y20 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X20 - abs(d119:48)) * (EJS_X20 - abs(d119:48)) + (EJS_Y20 - abs((d12:48 - d120:48))) * (EJS_Y20 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X20 - abs(d121:48)) * (EJS_X20 - abs(d121:48)) + (EJS_Y20 - abs((d12:48 - d122:48))) * (EJS_Y20 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X20 - abs(d123:48)) * (EJS_X20 - abs(d123:48)) + (EJS_Y20 - abs((d12:48 - d124:48))) * (EJS_Y20 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X20 - abs(d125:48)) * (EJS_X20 - abs(d125:48)) + (EJS_Y20 - abs((d12:48 - d126:48))) * (EJS_Y20 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X20 - abs(d127:48)) * (EJS_X20 - abs(d127:48)) + (EJS_Y20 - abs((d12:48 - d128:48))) * (EJS_Y20 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X20 - abs(d129:48)) * (EJS_X20 - abs(d129:48)) + (EJS_Y20 - abs((d12:48 - d130:48))) * (EJS_Y20 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X20 - abs(d131:48)) * (EJS_X20 - abs(d131:48)) + (EJS_Y20 - abs((d12:48 - d132:48))) * (EJS_Y20 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 12.5 + 2), 1, 0)",
    "EJS_L10 = if(EJS_X22 >= 13.5 & EJS_X22 + 12.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y22 + 12.5 + 2 <= EJS_HLS & sqrt((EJS_X22 - abs(d29:48)) * (EJS_X22 - abs(d29:48)) + (EJS_Y22 - abs(d30:48)) * (EJS_Y22 - abs(d30:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X22 - abs(d31:48)) * (EJS_X22 - abs(d31:48)) + (EJS_Y22 - abs(d32:48)) * (EJS_Y22 - abs(d32:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X22 - abs(d33:48)) * (EJS_X22 - abs(d33:48)) + (EJS_Y22 - abs(d34:48)) * (EJS_Y22 - abs(d34:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X22 - abs(d35:48)) * (EJS_X22 - abs(d35:48)) + (EJS_Y22 - abs(d36:48)) * (EJS_Y22 - abs(d36:48))) >= EJS_RP_R + 12.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X22 - abs(d37:48)) * (EJS_X22 - abs(d37:48)) + (EJS_Y22 - abs(d38:48)) * (EJS_Y22 - abs(d38:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X22 - abs(d39:48)) * (EJS_X22 - abs(d39:48)) + (EJS_Y22 - abs(d40:48)) * (EJS_Y22 - abs(d40:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X22 - abs(d41:48)) * (EJS_X22 - abs(d41:48)) + (EJS_Y22 - abs(d42:48)) * (EJS_Y22 - abs(d42:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X22 - abs(d43:48)) * (EJS_X22 - abs(d43:48)) + (EJS_Y22 - abs(d44:48)) * (EJS_Y22 - abs(d44:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X22 - abs(d45:48)) * (EJS_X22 - abs(d45:48)) + (EJS_Y22 - abs(d46:48)) * (EJS_Y22 - abs(d46:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X22 - abs(d47:48)) * (EJS_X22 - abs(d47:48)) + (EJS_Y22 - abs(d48:48)) * (EJS_Y22 - abs(d48:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X22 - abs(d49:48)) * (EJS_X22 - abs(d49:48)) + (EJS_Y22 - abs(d50:48)) * (EJS_Y22 - abs(d50:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X22 - abs(d51:48)) * (EJS_X22 - abs(d51:48)) + (EJS_Y22 - abs(d52:48)) * (EJS_Y22 - abs(d52:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X22 - abs(d93:48)) * (EJS_X22 - abs(d93:48)) + (EJS_Y22 - abs((d12:48 - d94:48))) * (EJS_Y22 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X22 - abs(d95:48)) * (EJS_X22 - abs(d95:48)) + (EJS_Y22 - abs((d12:48 - d96:48))) * (EJS_Y22 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X22 - abs(d97:48)) * (EJS_X22 - abs(d97:48)) + (EJS_Y22 - abs((d12:48 - d98:48))) * (EJS_Y22 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X22 - abs(d99:48)) * (EJS_X22 - abs(d99:48)) + (EJS_Y22 - abs((d12:48 - d100:48))) * (EJS_Y22 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X22 - abs(d101:48)) * (EJS_X22 - abs(d101:48)) + (EJS_Y22 - abs((d12:48 - d102:48))) * (EJS_Y22 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X22 - abs(d103:48)) * (EJS_X22 - abs(d103:48)) + (EJS_Y22 - abs((d12:48 - d104:48))) * (EJS_Y22 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X22 - abs(d105:48)) * (EJS_X22 - abs(d105:48)) + (EJS_Y22 - abs((d12:48 - d106:48))) * (EJS_Y22 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X22 - abs(d107:48)) * (EJS_X22 - abs(d107:48)) + (EJS_Y22 - abs((d12:48 - d108:48))) * (EJS_Y22 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X22 - abs(d109:48)) * (EJS_X22 - abs(d109:48)) + (EJS_Y22 - abs((d12:48 - d110:48))) * (EJS_Y22 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X22 - abs(d111:48)) * (EJS_X22 - abs(d111:48)) + (EJS_Y22 - abs((d12:48 - d112:48))) * (EJS_Y22 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X22 - abs(d113:48)) * (EJS_X22 - abs(d113:48)) + (EJS_Y22 - abs((d12:48 - d114:48))) * (EJS_Y22 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X22 - abs(d115:48)) * (EJS_X22 - abs(d115:48)) + (EJS_Y22 - abs((d12:48 - d116:48))) * (EJS_Y22 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X22 - abs(d117:48)) * (EJS_X22 - abs(d117:48)) + (EJS_Y22 - abs((d12:48 - d118:48))) * (EJS_Y22 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X22 - abs(d119:48)) * (EJS_X22 - abs(d119:48)) + (EJS_Y22 - abs((d12:48 - d120:48))) * (EJS_Y22 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X22 - abs(d121:48)) * (EJS_X22 - abs(d121:48)) + (EJS_Y22 - abs((d12:48 - d122:48))) * (EJS_Y22 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X22 - abs(d123:48)) * (EJS_X22 - abs(d123:48)) + (EJS_Y22 - abs((d12:48 - d124:48))) * (EJS_Y22 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X22 - abs(d125:48)) * (EJS_X22 - abs(d125:48)) + (EJS_Y22 - abs((d12:48 - d126:48))) * (EJS_Y22 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X22 - abs(d127:48)) * (EJS_X22 - abs(d127:48)) + (EJS_Y22 - abs((d12:48 - d128:48))) * (EJS_Y22 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X22 - abs(d129:48)) * (EJS_X22 - abs(d129:48)) + (EJS_Y22 - abs((d12:48 - d130:48))) * (EJS_Y22 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X22 - abs(d131:48)) * (EJS_X22 - abs(d131:48)) + (EJS_Y22 - abs((d12:48 - d132:48))) * (EJS_Y22 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 12.5 + 2), 1, 0)",
    "EJS_L11 = if(EJS_X23 >= 13.5 & EJS_X23 + 12.5 + 2 <= EJS_RPX + EJS_HEAD + 3 & EJS_Y23 + 12.5 + 2 <= EJS_HLS & sqrt((EJS_X23 - abs(d29:48)) * (EJS_X23 - abs(d29:48)) + (EJS_Y23 - abs(d30:48)) * (EJS_Y23 - abs(d30:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X23 - abs(d31:48)) * (EJS_X23 - abs(d31:48)) + (EJS_Y23 - abs(d32:48)) * (EJS_Y23 - abs(d32:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X23 - abs(d33:48)) * (EJS_X23 - abs(d33:48)) + (EJS_Y23 - abs(d34:48)) * (EJS_Y23 - abs(d34:48))) >= EJS_RP_R + 12.5 + 2 & sqrt((EJS_X23 - abs(d35:48)) * (EJS_X23 - abs(d35:48)) + (EJS_Y23 - abs(d36:48)) * (EJS_Y23 - abs(d36:48))) >= EJS_RP_R + 12.5 + 2 & (EJS_RPS < 5 | sqrt((EJS_X23 - abs(d37:48)) * (EJS_X23 - abs(d37:48)) + (EJS_Y23 - abs(d38:48)) * (EJS_Y23 - abs(d38:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_RPS < 6 | sqrt((EJS_X23 - abs(d39:48)) * (EJS_X23 - abs(d39:48)) + (EJS_Y23 - abs(d40:48)) * (EJS_Y23 - abs(d40:48))) >= EJS_RP_R + 12.5 + 2) & (EJS_EGPS < 1 | sqrt((EJS_X23 - abs(d41:48)) * (EJS_X23 - abs(d41:48)) + (EJS_Y23 - abs(d42:48)) * (EJS_Y23 - abs(d42:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 2 | sqrt((EJS_X23 - abs(d43:48)) * (EJS_X23 - abs(d43:48)) + (EJS_Y23 - abs(d44:48)) * (EJS_Y23 - abs(d44:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 3 | sqrt((EJS_X23 - abs(d45:48)) * (EJS_X23 - abs(d45:48)) + (EJS_Y23 - abs(d46:48)) * (EJS_Y23 - abs(d46:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 4 | sqrt((EJS_X23 - abs(d47:48)) * (EJS_X23 - abs(d47:48)) + (EJS_Y23 - abs(d48:48)) * (EJS_Y23 - abs(d48:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 5 | sqrt((EJS_X23 - abs(d49:48)) * (EJS_X23 - abs(d49:48)) + (EJS_Y23 - abs(d50:48)) * (EJS_Y23 - abs(d50:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EGPS < 6 | sqrt((EJS_X23 - abs(d51:48)) * (EJS_X23 - abs(d51:48)) + (EJS_Y23 - abs(d52:48)) * (EJS_Y23 - abs(d52:48))) >= EJS_EGP_R + 12.5 + 2) & (EJS_EPSS < 1 | sqrt((EJS_X23 - abs(d93:48)) * (EJS_X23 - abs(d93:48)) + (EJS_Y23 - abs((d12:48 - d94:48))) * (EJS_Y23 - abs((d12:48 - d94:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 2 | sqrt((EJS_X23 - abs(d95:48)) * (EJS_X23 - abs(d95:48)) + (EJS_Y23 - abs((d12:48 - d96:48))) * (EJS_Y23 - abs((d12:48 - d96:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 3 | sqrt((EJS_X23 - abs(d97:48)) * (EJS_X23 - abs(d97:48)) + (EJS_Y23 - abs((d12:48 - d98:48))) * (EJS_Y23 - abs((d12:48 - d98:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 4 | sqrt((EJS_X23 - abs(d99:48)) * (EJS_X23 - abs(d99:48)) + (EJS_Y23 - abs((d12:48 - d100:48))) * (EJS_Y23 - abs((d12:48 - d100:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 5 | sqrt((EJS_X23 - abs(d101:48)) * (EJS_X23 - abs(d101:48)) + (EJS_Y23 - abs((d12:48 - d102:48))) * (EJS_Y23 - abs((d12:48 - d102:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 6 | sqrt((EJS_X23 - abs(d103:48)) * (EJS_X23 - abs(d103:48)) + (EJS_Y23 - abs((d12:48 - d104:48))) * (EJS_Y23 - abs((d12:48 - d104:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 7 | sqrt((EJS_X23 - abs(d105:48)) * (EJS_X23 - abs(d105:48)) + (EJS_Y23 - abs((d12:48 - d106:48))) * (EJS_Y23 - abs((d12:48 - d106:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 8 | sqrt((EJS_X23 - abs(d107:48)) * (EJS_X23 - abs(d107:48)) + (EJS_Y23 - abs((d12:48 - d108:48))) * (EJS_Y23 - abs((d12:48 - d108:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 9 | sqrt((EJS_X23 - abs(d109:48)) * (EJS_X23 - abs(d109:48)) + (EJS_Y23 - abs((d12:48 - d110:48))) * (EJS_Y23 - abs((d12:48 - d110:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 10 | sqrt((EJS_X23 - abs(d111:48)) * (EJS_X23 - abs(d111:48)) + (EJS_Y23 - abs((d12:48 - d112:48))) * (EJS_Y23 - abs((d12:48 - d112:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 11 | sqrt((EJS_X23 - abs(d113:48)) * (EJS_X23 - abs(d113:48)) + (EJS_Y23 - abs((d12:48 - d114:48))) * (EJS_Y23 - abs((d12:48 - d114:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 12 | sqrt((EJS_X23 - abs(d115:48)) * (EJS_X23 - abs(d115:48)) + (EJS_Y23 - abs((d12:48 - d116:48))) * (EJS_Y23 - abs((d12:48 - d116:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 13 | sqrt((EJS_X23 - abs(d117:48)) * (EJS_X23 - abs(d117:48)) + (EJS_Y23 - abs((d12:48 - d118:48))) * (EJS_Y23 - abs((d12:48 - d118:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 14 | sqrt((EJS_X23 - abs(d119:48)) * (EJS_X23 - abs(d119:48)) + (EJS_Y23 - abs((d12:48 - d120:48))) * (EJS_Y23 - abs((d12:48 - d120:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 15 | sqrt((EJS_X23 - abs(d121:48)) * (EJS_X23 - abs(d121:48)) + (EJS_Y23 - abs((d12:48 - d122:48))) * (EJS_Y23 - abs((d12:48 - d122:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 16 | sqrt((EJS_X23 - abs(d123:48)) * (EJS_X23 - abs(d123:48)) + (EJS_Y23 - abs((d12:48 - d124:48))) * (EJS_Y23 - abs((d12:48 - d124:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 17 | sqrt((EJS_X23 - abs(d125:48)) * (EJS_X23 - abs(d125:48)) + (EJS_Y23 - abs((d12:48 - d126:48))) * (EJS_Y23 - abs((d12:48 - d126:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 18 | sqrt((EJS_X23 - abs(d127:48)) * (EJS_X23 - abs(d127:48)) + (EJS_Y23 - abs((d12:48 - d128:48))) * (EJS_Y23 - abs((d12:48 - d128:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 19 | sqrt((EJS_X23 - abs(d129:48)) * (EJS_X23 - abs(d129:48)) + (EJS_Y23 - abs((d12:48 - d130:48))) * (EJS_Y23 - abs((d12:48 - d130:48)))) >= EJS_EPS_R + 12.5 + 2) & (EJS_EPSS < 20 | sqrt((EJS_X23 - abs(d131:48)) * (EJS_X23 - abs(d131:48)) + (EJS_Y23 - abs((d12:48 - d132:48))) * (EJS_Y23 - abs((d12:48 - d132:48)))) >= EJS_EPS_R + 12.5 + 2), 1, 0)",
    "PILLAR_X:50 = if(EJS_P1 == 1 & EJS_L1 == 1 & sqrt((EJS_X1 - EJS_X2) * (EJS_X1 - EJS_X2) + (EJS_Y1 - EJS_Y2) * (EJS_Y1 - EJS_Y2)) >= 30, EJS_X1, if(EJS_P2 == 1 & EJS_L1 == 1 & sqrt((EJS_X3 - EJS_X2) * (EJS_X3 - EJS_X2) + (EJS_Y3 - EJS_Y2) * (EJS_Y3 - EJS_Y2)) >= 30, EJS_X3, if(EJS_P2 == 1 & EJS_L2 == 1 & sqrt((EJS_X3 - EJS_X4) * (EJS_X3 - EJS_X4) + (EJS_Y3 - EJS_Y4) * (EJS_Y3 - EJS_Y4)) >= 30, EJS_X3, if(EJS_P3 == 1 & EJS_L3 == 1 & sqrt((EJS_X5 - EJS_X6) * (EJS_X5 - EJS_X6) + (EJS_Y5 - EJS_Y6) * (EJS_Y5 - EJS_Y6)) >= 30, EJS_X5, if(EJS_P4 == 1 & EJS_L2 == 1 & sqrt((EJS_X7 - EJS_X4) * (EJS_X7 - EJS_X4) + (EJS_Y7 - EJS_Y4) * (EJS_Y7 - EJS_Y4)) >= 30, EJS_X7, if(EJS_P5 == 1 & EJS_L4 == 1 & sqrt((EJS_X8 - EJS_X9) * (EJS_X8 - EJS_X9) + (EJS_Y8 - EJS_Y9) * (EJS_Y8 - EJS_Y9)) >= 30, EJS_X8, if(EJS_P6 == 1 & EJS_L2 == 1 & sqrt((EJS_X10 - EJS_X4) * (EJS_X10 - EJS_X4) + (EJS_Y10 - EJS_Y4) * (EJS_Y10 - EJS_Y4)) >= 30, EJS_X10, if(EJS_P7 == 1 & EJS_L5 == 1 & sqrt((EJS_X11 - EJS_X12) * (EJS_X11 - EJS_X12) + (EJS_Y11 - EJS_Y12) * (EJS_Y11 - EJS_Y12)) >= 30, EJS_X11, if(EJS_P8 == 1 & EJS_L1 == 1 & sqrt((EJS_X13 - EJS_X2) * (EJS_X13 - EJS_X2) + (EJS_Y13 - EJS_Y2) * (EJS_Y13 - EJS_Y2)) >= 30, EJS_X13, if(EJS_P9 == 1 & EJS_L2 == 1 & sqrt((EJS_X14 - EJS_X4) * (EJS_X14 - EJS_X4) + (EJS_Y14 - EJS_Y4) * (EJS_Y14 - EJS_Y4)) >= 30, EJS_X14, if(EJS_P10 == 1 & EJS_L6 == 1 & sqrt((EJS_X15 - EJS_X16) * (EJS_X15 - EJS_X16) + (EJS_Y15 - EJS_Y16) * (EJS_Y15 - EJS_Y16)) >= 30, EJS_X15, if(EJS_P6 == 1 & EJS_L7 == 1 & sqrt((EJS_X10 - EJS_X17) * (EJS_X10 - EJS_X17) + (EJS_Y10 - EJS_Y17) * (EJS_Y10 - EJS_Y17)) >= 30, EJS_X10, if(EJS_P6 == 1 & EJS_L8 == 1 & sqrt((EJS_X10 - EJS_X18) * (EJS_X10 - EJS_X18) + (EJS_Y10 - EJS_Y18) * (EJS_Y10 - EJS_Y18)) >= 30, EJS_X10, if(EJS_P11 == 1 & EJS_L9 == 1 & sqrt((EJS_X19 - EJS_X20) * (EJS_X19 - EJS_X20) + (EJS_Y19 - EJS_Y20) * (EJS_Y19 - EJS_Y20)) >= 27.5, EJS_X19, if(EJS_P12 == 1 & EJS_L10 == 1 & sqrt((EJS_X21 - EJS_X22) * (EJS_X21 - EJS_X22) + (EJS_Y21 - EJS_Y22) * (EJS_Y21 - EJS_Y22)) >= 27.5, EJS_X21, if(EJS_P13 == 1 & EJS_L11 == 1 & sqrt((EJS_X10 - EJS_X23) * (EJS_X10 - EJS_X23) + (EJS_Y10 - EJS_Y23) * (EJS_Y10 - EJS_Y23)) >= 27.5, EJS_X10, EJS_X1))))))))))))))))",
    "PILLAR_Y:50 = if(EJS_P1 == 1 & EJS_L1 == 1 & sqrt((EJS_X1 - EJS_X2) * (EJS_X1 - EJS_X2) + (EJS_Y1 - EJS_Y2) * (EJS_Y1 - EJS_Y2)) >= 30, EJS_Y1, if(EJS_P2 == 1 & EJS_L1 == 1 & sqrt((EJS_X3 - EJS_X2) * (EJS_X3 - EJS_X2) + (EJS_Y3 - EJS_Y2) * (EJS_Y3 - EJS_Y2)) >= 30, EJS_Y3, if(EJS_P2 == 1 & EJS_L2 == 1 & sqrt((EJS_X3 - EJS_X4) * (EJS_X3 - EJS_X4) + (EJS_Y3 - EJS_Y4) * (EJS_Y3 - EJS_Y4)) >= 30, EJS_Y3, if(EJS_P3 == 1 & EJS_L3 == 1 & sqrt((EJS_X5 - EJS_X6) * (EJS_X5 - EJS_X6) + (EJS_Y5 - EJS_Y6) * (EJS_Y5 - EJS_Y6)) >= 30, EJS_Y5, if(EJS_P4 == 1 & EJS_L2 == 1 & sqrt((EJS_X7 - EJS_X4) * (EJS_X7 - EJS_X4) + (EJS_Y7 - EJS_Y4) * (EJS_Y7 - EJS_Y4)) >= 30, EJS_Y7, if(EJS_P5 == 1 & EJS_L4 == 1 & sqrt((EJS_X8 - EJS_X9) * (EJS_X8 - EJS_X9) + (EJS_Y8 - EJS_Y9) * (EJS_Y8 - EJS_Y9)) >= 30, EJS_Y8, if(EJS_P6 == 1 & EJS_L2 == 1 & sqrt((EJS_X10 - EJS_X4) * (EJS_X10 - EJS_X4) + (EJS_Y10 - EJS_Y4) * (EJS_Y10 - EJS_Y4)) >= 30, EJS_Y10, if(EJS_P7 == 1 & EJS_L5 == 1 & sqrt((EJS_X11 - EJS_X12) * (EJS_X11 - EJS_X12) + (EJS_Y11 - EJS_Y12) * (EJS_Y11 - EJS_Y12)) >= 30, EJS_Y11, if(EJS_P8 == 1 & EJS_L1 == 1 & sqrt((EJS_X13 - EJS_X2) * (EJS_X13 - EJS_X2) + (EJS_Y13 - EJS_Y2) * (EJS_Y13 - EJS_Y2)) >= 30, EJS_Y13, if(EJS_P9 == 1 & EJS_L2 == 1 & sqrt((EJS_X14 - EJS_X4) * (EJS_X14 - EJS_X4) + (EJS_Y14 - EJS_Y4) * (EJS_Y14 - EJS_Y4)) >= 30, EJS_Y14, if(EJS_P10 == 1 & EJS_L6 == 1 & sqrt((EJS_X15 - EJS_X16) * (EJS_X15 - EJS_X16) + (EJS_Y15 - EJS_Y16) * (EJS_Y15 - EJS_Y16)) >= 30, EJS_Y15, if(EJS_P6 == 1 & EJS_L7 == 1 & sqrt((EJS_X10 - EJS_X17) * (EJS_X10 - EJS_X17) + (EJS_Y10 - EJS_Y17) * (EJS_Y10 - EJS_Y17)) >= 30, EJS_Y10, if(EJS_P6 == 1 & EJS_L8 == 1 & sqrt((EJS_X10 - EJS_X18) * (EJS_X10 - EJS_X18) + (EJS_Y10 - EJS_Y18) * (EJS_Y10 - EJS_Y18)) >= 30, EJS_Y10, if(EJS_P11 == 1 & EJS_L9 == 1 & sqrt((EJS_X19 - EJS_X20) * (EJS_X19 - EJS_X20) + (EJS_Y19 - EJS_Y20) * (EJS_Y19 - EJS_Y20)) >= 27.5, EJS_Y19, if(EJS_P12 == 1 & EJS_L10 == 1 & sqrt((EJS_X21 - EJS_X22) * (EJS_X21 - EJS_X22) + (EJS_Y21 - EJS_Y22) * (EJS_Y21 - EJS_Y22)) >= 27.5, EJS_Y21, if(EJS_P13 == 1 & EJS_L11 == 1 & sqrt((EJS_X10 - EJS_X23) * (EJS_X10 - EJS_X23) + (EJS_Y10 - EJS_Y23) * (EJS_Y10 - EJS_Y23)) >= 27.5, EJS_Y10, EJS_Y1))))))))))))))))",
    "LIMIT_PIN_X:50 = if(EJS_P1 == 1 & EJS_L1 == 1 & sqrt((EJS_X1 - EJS_X2) * (EJS_X1 - EJS_X2) + (EJS_Y1 - EJS_Y2) * (EJS_Y1 - EJS_Y2)) >= 30, EJS_X2, if(EJS_P2 == 1 & EJS_L1 == 1 & sqrt((EJS_X3 - EJS_X2) * (EJS_X3 - EJS_X2) + (EJS_Y3 - EJS_Y2) * (EJS_Y3 - EJS_Y2)) >= 30, EJS_X2, if(EJS_P2 == 1 & EJS_L2 == 1 & sqrt((EJS_X3 - EJS_X4) * (EJS_X3 - EJS_X4) + (EJS_Y3 - EJS_Y4) * (EJS_Y3 - EJS_Y4)) >= 30, EJS_X4, if(EJS_P3 == 1 & EJS_L3 == 1 & sqrt((EJS_X5 - EJS_X6) * (EJS_X5 - EJS_X6) + (EJS_Y5 - EJS_Y6) * (EJS_Y5 - EJS_Y6)) >= 30, EJS_X6, if(EJS_P4 == 1 & EJS_L2 == 1 & sqrt((EJS_X7 - EJS_X4) * (EJS_X7 - EJS_X4) + (EJS_Y7 - EJS_Y4) * (EJS_Y7 - EJS_Y4)) >= 30, EJS_X4, if(EJS_P5 == 1 & EJS_L4 == 1 & sqrt((EJS_X8 - EJS_X9) * (EJS_X8 - EJS_X9) + (EJS_Y8 - EJS_Y9) * (EJS_Y8 - EJS_Y9)) >= 30, EJS_X9, if(EJS_P6 == 1 & EJS_L2 == 1 & sqrt((EJS_X10 - EJS_X4) * (EJS_X10 - EJS_X4) + (EJS_Y10 - EJS_Y4) * (EJS_Y10 - EJS_Y4)) >= 30, EJS_X4, if(EJS_P7 == 1 & EJS_L5 == 1 & sqrt((EJS_X11 - EJS_X12) * (EJS_X11 - EJS_X12) + (EJS_Y11 - EJS_Y12) * (EJS_Y11 - EJS_Y12)) >= 30, EJS_X12, if(EJS_P8 == 1 & EJS_L1 == 1 & sqrt((EJS_X13 - EJS_X2) * (EJS_X13 - EJS_X2) + (EJS_Y13 - EJS_Y2) * (EJS_Y13 - EJS_Y2)) >= 30, EJS_X2, if(EJS_P9 == 1 & EJS_L2 == 1 & sqrt((EJS_X14 - EJS_X4) * (EJS_X14 - EJS_X4) + (EJS_Y14 - EJS_Y4) * (EJS_Y14 - EJS_Y4)) >= 30, EJS_X4, if(EJS_P10 == 1 & EJS_L6 == 1 & sqrt((EJS_X15 - EJS_X16) * (EJS_X15 - EJS_X16) + (EJS_Y15 - EJS_Y16) * (EJS_Y15 - EJS_Y16)) >= 30, EJS_X16, if(EJS_P6 == 1 & EJS_L7 == 1 & sqrt((EJS_X10 - EJS_X17) * (EJS_X10 - EJS_X17) + (EJS_Y10 - EJS_Y17) * (EJS_Y10 - EJS_Y17)) >= 30, EJS_X17, if(EJS_P6 == 1 & EJS_L8 == 1 & sqrt((EJS_X10 - EJS_X18) * (EJS_X10 - EJS_X18) + (EJS_Y10 - EJS_Y18) * (EJS_Y10 - EJS_Y18)) >= 30, EJS_X18, if(EJS_P11 == 1 & EJS_L9 == 1 & sqrt((EJS_X19 - EJS_X20) * (EJS_X19 - EJS_X20) + (EJS_Y19 - EJS_Y20) * (EJS_Y19 - EJS_Y20)) >= 27.5, EJS_X20, if(EJS_P12 == 1 & EJS_L10 == 1 & sqrt((EJS_X21 - EJS_X22) * (EJS_X21 - EJS_X22) + (EJS_Y21 - EJS_Y22) * (EJS_Y21 - EJS_Y22)) >= 27.5, EJS_X22, if(EJS_P13 == 1 & EJS_L11 == 1 & sqrt((EJS_X10 - EJS_X23) * (EJS_X10 - EJS_X23) + (EJS_Y10 - EJS_Y23) * (EJS_Y10 - EJS_Y23)) >= 27.5, EJS_X23, EJS_X2))))))))))))))))",
    "LIMIT_PIN_Y:50 = if(EJS_P1 == 1 & EJS_L1 == 1 & sqrt((EJS_X1 - EJS_X2) * (EJS_X1 - EJS_X2) + (EJS_Y1 - EJS_Y2) * (EJS_Y1 - EJS_Y2)) >= 30, EJS_Y2, if(EJS_P2 == 1 & EJS_L1 == 1 & sqrt((EJS_X3 - EJS_X2) * (EJS_X3 - EJS_X2) + (EJS_Y3 - EJS_Y2) * (EJS_Y3 - EJS_Y2)) >= 30, EJS_Y2, if(EJS_P2 == 1 & EJS_L2 == 1 & sqrt((EJS_X3 - EJS_X4) * (EJS_X3 - EJS_X4) + (EJS_Y3 - EJS_Y4) * (EJS_Y3 - EJS_Y4)) >= 30, EJS_Y4, if(EJS_P3 == 1 & EJS_L3 == 1 & sqrt((EJS_X5 - EJS_X6) * (EJS_X5 - EJS_X6) + (EJS_Y5 - EJS_Y6) * (EJS_Y5 - EJS_Y6)) >= 30, EJS_Y6, if(EJS_P4 == 1 & EJS_L2 == 1 & sqrt((EJS_X7 - EJS_X4) * (EJS_X7 - EJS_X4) + (EJS_Y7 - EJS_Y4) * (EJS_Y7 - EJS_Y4)) >= 30, EJS_Y4, if(EJS_P5 == 1 & EJS_L4 == 1 & sqrt((EJS_X8 - EJS_X9) * (EJS_X8 - EJS_X9) + (EJS_Y8 - EJS_Y9) * (EJS_Y8 - EJS_Y9)) >= 30, EJS_Y9, if(EJS_P6 == 1 & EJS_L2 == 1 & sqrt((EJS_X10 - EJS_X4) * (EJS_X10 - EJS_X4) + (EJS_Y10 - EJS_Y4) * (EJS_Y10 - EJS_Y4)) >= 30, EJS_Y4, if(EJS_P7 == 1 & EJS_L5 == 1 & sqrt((EJS_X11 - EJS_X12) * (EJS_X11 - EJS_X12) + (EJS_Y11 - EJS_Y12) * (EJS_Y11 - EJS_Y12)) >= 30, EJS_Y12, if(EJS_P8 == 1 & EJS_L1 == 1 & sqrt((EJS_X13 - EJS_X2) * (EJS_X13 - EJS_X2) + (EJS_Y13 - EJS_Y2) * (EJS_Y13 - EJS_Y2)) >= 30, EJS_Y2, if(EJS_P9 == 1 & EJS_L2 == 1 & sqrt((EJS_X14 - EJS_X4) * (EJS_X14 - EJS_X4) + (EJS_Y14 - EJS_Y4) * (EJS_Y14 - EJS_Y4)) >= 30, EJS_Y4, if(EJS_P10 == 1 & EJS_L6 == 1 & sqrt((EJS_X15 - EJS_X16) * (EJS_X15 - EJS_X16) + (EJS_Y15 - EJS_Y16) * (EJS_Y15 - EJS_Y16)) >= 30, EJS_Y16, if(EJS_P6 == 1 & EJS_L7 == 1 & sqrt((EJS_X10 - EJS_X17) * (EJS_X10 - EJS_X17) + (EJS_Y10 - EJS_Y17) * (EJS_Y10 - EJS_Y17)) >= 30, EJS_Y17, if(EJS_P6 == 1 & EJS_L8 == 1 & sqrt((EJS_X10 - EJS_X18) * (EJS_X10 - EJS_X18) + (EJS_Y10 - EJS_Y18) * (EJS_Y10 - EJS_Y18)) >= 30, EJS_Y18, if(EJS_P11 == 1 & EJS_L9 == 1 & sqrt((EJS_X19 - EJS_X20) * (EJS_X19 - EJS_X20) + (EJS_Y19 - EJS_Y20) * (EJS_Y19 - EJS_Y20)) >= 27.5, EJS_Y20, if(EJS_P12 == 1 & EJS_L10 == 1 & sqrt((EJS_X21 - EJS_X22) * (EJS_X21 - EJS_X22) + (EJS_Y21 - EJS_Y22) * (EJS_Y21 - EJS_Y22)) >= 27.5, EJS_Y22, if(EJS_P13 == 1 & EJS_L11 == 1 & sqrt((EJS_X10 - EJS_X23) * (EJS_X10 - EJS_X23) + (EJS_Y10 - EJS_Y23) * (EJS_Y10 - EJS_Y23)) >= 27.5, EJS_Y23, EJS_Y2))))))))))))))))",
    "PILLAR_ROOM:50 = if(EJS_P1 == 1 & EJS_L1 == 1 & sqrt((EJS_X1 - EJS_X2) * (EJS_X1 - EJS_X2) + (EJS_Y1 - EJS_Y2) * (EJS_Y1 - EJS_Y2)) >= 30, 30, if(EJS_P2 == 1 & EJS_L1 == 1 & sqrt((EJS_X3 - EJS_X2) * (EJS_X3 - EJS_X2) + (EJS_Y3 - EJS_Y2) * (EJS_Y3 - EJS_Y2)) >= 30, 30, if(EJS_P2 == 1 & EJS_L2 == 1 & sqrt((EJS_X3 - EJS_X4) * (EJS_X3 - EJS_X4) + (EJS_Y3 - EJS_Y4) * (EJS_Y3 - EJS_Y4)) >= 30, 30, if(EJS_P3 == 1 & EJS_L3 == 1 & sqrt((EJS_X5 - EJS_X6) * (EJS_X5 - EJS_X6) + (EJS_Y5 - EJS_Y6) * (EJS_Y5 - EJS_Y6)) >= 30, 30, if(EJS_P4 == 1 & EJS_L2 == 1 & sqrt((EJS_X7 - EJS_X4) * (EJS_X7 - EJS_X4) + (EJS_Y7 - EJS_Y4) * (EJS_Y7 - EJS_Y4)) >= 30, 30, if(EJS_P5 == 1 & EJS_L4 == 1 & sqrt((EJS_X8 - EJS_X9) * (EJS_X8 - EJS_X9) + (EJS_Y8 - EJS_Y9) * (EJS_Y8 - EJS_Y9)) >= 30, 30, if(EJS_P6 == 1 & EJS_L2 == 1 & sqrt((EJS_X10 - EJS_X4) * (EJS_X10 - EJS_X4) + (EJS_Y10 - EJS_Y4) * (EJS_Y10 - EJS_Y4)) >= 30, 30, if(EJS_P7 == 1 & EJS_L5 == 1 & sqrt((EJS_X11 - EJS_X12) * (EJS_X11 - EJS_X12) + (EJS_Y11 - EJS_Y12) * (EJS_Y11 - EJS_Y12)) >= 30, 30, if(EJS_P8 == 1 & EJS_L1 == 1 & sqrt((EJS_X13 - EJS_X2) * (EJS_X13 - EJS_X2) + (EJS_Y13 - EJS_Y2) * (EJS_Y13 - EJS_Y2)) >= 30, 30, if(EJS_P9 == 1 & EJS_L2 == 1 & sqrt((EJS_X14 - EJS_X4) * (EJS_X14 - EJS_X4) + (EJS_Y14 - EJS_Y4) * (EJS_Y14 - EJS_Y4)) >= 30, 30, if(EJS_P10 == 1 & EJS_L6 == 1 & sqrt((EJS_X15 - EJS_X16) * (EJS_X15 - EJS_X16) + (EJS_Y15 - EJS_Y16) * (EJS_Y15 - EJS_Y16)) >= 30, 30, if(EJS_P6 == 1 & EJS_L7 == 1 & sqrt((EJS_X10 - EJS_X17) * (EJS_X10 - EJS_X17) + (EJS_Y10 - EJS_Y17) * (EJS_Y10 - EJS_Y17)) >= 30, 30, if(EJS_P6 == 1 & EJS_L8 == 1 & sqrt((EJS_X10 - EJS_X18) * (EJS_X10 - EJS_X18) + (EJS_Y10 - EJS_Y18) * (EJS_Y10 - EJS_Y18)) >= 30, 30, if(EJS_P11 == 1 & EJS_L9 == 1 & sqrt((EJS_X19 - EJS_X20) * (EJS_X19 - EJS_X20) + (EJS_Y19 - EJS_Y20) * (EJS_Y19 - EJS_Y20)) >= 27.5, 25, if(EJS_P12 == 1 & EJS_L10 == 1 & sqrt((EJS_X21 - EJS_X22) * (EJS_X21 - EJS_X22) + (EJS_Y21 - EJS_Y22) * (EJS_Y21 - EJS_Y22)) >= 27.5, 25, if(EJS_P13 == 1 & EJS_L11 == 1 & sqrt((EJS_X10 - EJS_X23) * (EJS_X10 - EJS_X23) + (EJS_Y10 - EJS_Y23) * (EJS_Y10 - EJS_Y23)) >= 27.5, 25, 0))))))))))))))))",
    "IF exists(\"RP_SCREWS:46:STRIPPER_PLT_ID\")",
    "RP_SCREWS:46:STRIPPER_PLT_ID = if(num(RPSCREW1_ID:48, 0) >= 1, \"YES\", \"NO\")",
    "ENDIF",
    "IF exists(\"LIMIT_PIN:46:ERP_ID\")",
    "IF exists(\"LIMIT_PIN:50\") & exists(\"d0:50:102\")",
    "LIMIT_PIN:46:ERP_ID = LIMIT_PIN:50",
    "ELSE",
    "LIMIT_PIN:46:ERP_ID = \"NO\"",
    "ENDIF",
    "ENDIF",
    "ROD_PX1 = 0 * EJS_RPX",
    "ROD_PY1 = 1 * abs(d30:48)",
    "ROD_OK1 = if(abs((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d16:46:64 / 2 & abs((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d13:46:64 / 2 & !(d9:46:64 == 0 & (ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d263:46:64 + d264:46:64) & (ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d262:46:64 + d264:46:64 & (ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d266:46:64 + d267:46:64) & (ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d265:46:64 + d267:46:64) & (d241:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64)) - d238:46:64) * ((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64)) - d238:46:64) + ((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64)) - d239:46:64) * ((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64)) - d239:46:64)) - max(d240:46:64 + 6, 1.5 * (d240:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d247:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64)) - -d244:46:64) * ((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64)) - -d244:46:64) + ((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64)) - d245:46:64) * ((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64)) - d245:46:64)) - max(d246:46:64 + 6, 1.5 * (d246:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d253:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64)) - -d250:46:64) * ((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64)) - -d250:46:64) + ((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64)) - -d251:46:64) * ((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64)) - -d251:46:64)) - max(d252:46:64 + 6, 1.5 * (d252:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d259:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64)) - d256:46:64) * ((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64)) - d256:46:64) + ((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64)) - -d257:46:64) * ((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64)) - -d257:46:64)) - max(d258:46:64 + 6, 1.5 * (d258:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (round(d11:46:64 * 10) < 1 | abs((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d16:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (round(d11:46:64 * 10) < 3 | abs((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (abs((ROD_PX1 * cos(d39:46:64) + ROD_PY1 * sin(d39:46:64))) >= d269:46:64 / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY1 * cos(d39:46:64) - ROD_PX1 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - d269:46:64 / 2) & sqrt((abs(ROD_PX1) - abs(EJS_RPX)) * (abs(ROD_PX1) - abs(EJS_RPX)) + (abs(ROD_PY1) - abs(abs(d30:48))) * (abs(ROD_PY1) - abs(abs(d30:48)))) >= d5:50:103 / 2 + d5:50:104 / 2 + 5 & abs(ROD_PX1) + d2:50:104 / 2 + 2 <= EJS_RPX + EJS_HEAD + 3 & abs(ROD_PY1) + d2:50:104 / 2 + 2 <= EJS_HLS & sqrt((abs(ROD_PX1) - abs(d29:48)) * (abs(ROD_PX1) - abs(d29:48)) + (abs(ROD_PY1) - abs(d30:48)) * (abs(ROD_PY1) - abs(d30:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX1) - abs(d31:48)) * (abs(ROD_PX1) - abs(d31:48)) + (abs(ROD_PY1) - abs(d32:48)) * (abs(ROD_PY1) - abs(d32:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX1) - abs(d33:48)) * (abs(ROD_PX1) - abs(d33:48)) + (abs(ROD_PY1) - abs(d34:48)) * (abs(ROD_PY1) - abs(d34:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX1) - abs(d35:48)) * (abs(ROD_PX1) - abs(d35:48)) + (abs(ROD_PY1) - abs(d36:48)) * (abs(ROD_PY1) - abs(d36:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & (EJS_RPS < 5 | sqrt((abs(ROD_PX1) - abs(d37:48)) * (abs(ROD_PX1) - abs(d37:48)) + (abs(ROD_PY1) - abs(d38:48)) * (abs(ROD_PY1) - abs(d38:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_RPS < 6 | sqrt((abs(ROD_PX1) - abs(d39:48)) * (abs(ROD_PX1) - abs(d39:48)) + (abs(ROD_PY1) - abs(d40:48)) * (abs(ROD_PY1) - abs(d40:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 1 | sqrt((abs(ROD_PX1) - abs(d41:48)) * (abs(ROD_PX1) - abs(d41:48)) + (abs(ROD_PY1) - abs(d42:48)) * (abs(ROD_PY1) - abs(d42:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 2 | sqrt((abs(ROD_PX1) - abs(d43:48)) * (abs(ROD_PX1) - abs(d43:48)) + (abs(ROD_PY1) - abs(d44:48)) * (abs(ROD_PY1) - abs(d44:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 3 | sqrt((abs(ROD_PX1) - abs(d45:48)) * (abs(ROD_PX1) - abs(d45:48)) + (abs(ROD_PY1) - abs(d46:48)) * (abs(ROD_PY1) - abs(d46:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 4 | sqrt((abs(ROD_PX1) - abs(d47:48)) * (abs(ROD_PX1) - abs(d47:48)) + (abs(ROD_PY1) - abs(d48:48)) * (abs(ROD_PY1) - abs(d48:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 5 | sqrt((abs(ROD_PX1) - abs(d49:48)) * (abs(ROD_PX1) - abs(d49:48)) + (abs(ROD_PY1) - abs(d50:48)) * (abs(ROD_PY1) - abs(d50:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 6 | sqrt((abs(ROD_PX1) - abs(d51:48)) * (abs(ROD_PX1) - abs(d51:48)) + (abs(ROD_PY1) - abs(d52:48)) * (abs(ROD_PY1) - abs(d52:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 1 | sqrt((abs(ROD_PX1) - abs(d93:48)) * (abs(ROD_PX1) - abs(d93:48)) + (abs(ROD_PY1) - abs((d12:48 - d94:48))) * (abs(ROD_PY1) - abs((d12:48 - d94:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 2 | sqrt((abs(ROD_PX1) - abs(d95:48)) * (abs(ROD_PX1) - abs(d95:48)) + (abs(ROD_PY1) - abs((d12:48 - d96:48))) * (abs(ROD_PY1) - abs((d12:48 - d96:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 3 | sqrt((abs(ROD_PX1) - abs(d97:48)) * (abs(ROD_PX1) - abs(d97:48)) + (abs(ROD_PY1) - abs((d12:48 - d98:48))) * (abs(ROD_PY1) - abs((d12:48 - d98:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 4 | sqrt((abs(ROD_PX1) - abs(d99:48)) * (abs(ROD_PX1) - abs(d99:48)) + (abs(ROD_PY1) - abs((d12:48 - d100:48))) * (abs(ROD_PY1) - abs((d12:48 - d100:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 5 | sqrt((abs(ROD_PX1) - abs(d101:48)) * (abs(ROD_PX1) - abs(d101:48)) + (abs(ROD_PY1) - abs((d12:48 - d102:48))) * (abs(ROD_PY1) - abs((d12:48 - d102:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 6 | sqrt((abs(ROD_PX1) - abs(d103:48)) * (abs(ROD_PX1) - abs(d103:48)) + (abs(ROD_PY1) - abs((d12:48 - d104:48))) * (abs(ROD_PY1) - abs((d12:48 - d104:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 7 | sqrt((abs(ROD_PX1) - abs(d105:48)) * (abs(ROD_PX1) - abs(d105:48)) + (abs(ROD_PY1) - abs((d12:48 - d106:48))) * (abs(ROD_PY1) - abs((d12:48 - d106:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 8 | sqrt((abs(ROD_PX1) - abs(d107:48)) * (abs(ROD_PX1) - abs(d107:48)) + (abs(ROD_PY1) - abs((d12:48 - d108:48))) * (abs(ROD_PY1) - abs((d12:48 - d108:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 9 | sqrt((abs(ROD_PX1) - abs(d109:48)) * (abs(ROD_PX1) - abs(d109:48)) + (abs(ROD_PY1) - abs((d12:48 - d110:48))) * (abs(ROD_PY1) - abs((d12:48 - d110:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 10 | sqrt((abs(ROD_PX1) - abs(d111:48)) * (abs(ROD_PX1) - abs(d111:48)) + (abs(ROD_PY1) - abs((d12:48 - d112:48))) * (abs(ROD_PY1) - abs((d12:48 - d112:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 11 | sqrt((abs(ROD_PX1) - abs(d113:48)) * (abs(ROD_PX1) - abs(d113:48)) + (abs(ROD_PY1) - abs((d12:48 - d114:48))) * (abs(ROD_PY1) - abs((d12:48 - d114:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 12 | sqrt((abs(ROD_PX1) - abs(d115:48)) * (abs(ROD_PX1) - abs(d115:48)) + (abs(ROD_PY1) - abs((d12:48 - d116:48))) * (abs(ROD_PY1) - abs((d12:48 - d116:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 13 | sqrt((abs(ROD_PX1) - abs(d117:48)) * (abs(ROD_PX1) - abs(d117:48)) + (abs(ROD_PY1) - abs((d12:48 - d118:48))) * (abs(ROD_PY1) - abs((d12:48 - d118:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 14 | sqrt((abs(ROD_PX1) - abs(d119:48)) * (abs(ROD_PX1) - abs(d119:48)) + (abs(ROD_PY1) - abs((d12:48 - d120:48))) * (abs(ROD_PY1) - abs((d12:48 - d120:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 15 | sqrt((abs(ROD_PX1) - abs(d121:48)) * (abs(ROD_PX1) - abs(d121:48)) + (abs(ROD_PY1) - abs((d12:48 - d122:48))) * (abs(ROD_PY1) - abs((d12:48 - d122:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 16 | sqrt((abs(ROD_PX1) - abs(d123:48)) * (abs(ROD_PX1) - abs(d123:48)) + (abs(ROD_PY1) - abs((d12:48 - d124:48))) * (abs(ROD_PY1) - abs((d12:48 - d124:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 17 | sqrt((abs(ROD_PX1) - abs(d125:48)) * (abs(ROD_PX1) - abs(d125:48)) + (abs(ROD_PY1) - abs((d12:48 - d126:48))) * (abs(ROD_PY1) - abs((d12:48 - d126:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 18 | sqrt((abs(ROD_PX1) - abs(d127:48)) * (abs(ROD_PX1) - abs(d127:48)) + (abs(ROD_PY1) - abs((d12:48 - d128:48))) * (abs(ROD_PY1) - abs((d12:48 - d128:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 19 | sqrt((abs(ROD_PX1) - abs(d129:48)) * (abs(ROD_PX1) - abs(d129:48)) + (abs(ROD_PY1) - abs((d12:48 - d130:48))) * (abs(ROD_PY1) - abs((d12:48 - d130:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 20 | sqrt((abs(ROD_PX1) - abs(d131:48)) * (abs(ROD_PX1) - abs(d131:48)) + (abs(ROD_PY1) - abs((d12:48 - d132:48))) * (abs(ROD_PY1) - abs((d12:48 - d132:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & sqrt((abs(ROD_PX1) - abs(PILLAR_X:50)) * (abs(ROD_PX1) - abs(PILLAR_X:50)) + (abs(ROD_PY1) - abs(PILLAR_Y:50)) * (abs(ROD_PY1) - abs(PILLAR_Y:50))) >= PILLAR_ROOM:50 / 2 + d2:50:104 / 2 + 2 & sqrt((ROD_PX1 - LIMIT_PIN_X:50) * (ROD_PX1 - LIMIT_PIN_X:50) + (ROD_PY1 - LIMIT_PIN_Y:50) * (ROD_PY1 - LIMIT_PIN_Y:50)) >= 8 + d2:50:104 / 2 + 2, 1, 0)",
    "ROD_PX2 = 0 * EJS_RPX",
    "ROD_PY2 = -1 * abs(d30:48)",
    "ROD_OK2 = if(abs((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d16:46:64 / 2 & abs((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d13:46:64 / 2 & !(d9:46:64 == 0 & (ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d263:46:64 + d264:46:64) & (ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d262:46:64 + d264:46:64 & (ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d266:46:64 + d267:46:64) & (ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d265:46:64 + d267:46:64) & (d241:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64)) - d238:46:64) * ((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64)) - d238:46:64) + ((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64)) - d239:46:64) * ((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64)) - d239:46:64)) - max(d240:46:64 + 6, 1.5 * (d240:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d247:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64)) - -d244:46:64) * ((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64)) - -d244:46:64) + ((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64)) - d245:46:64) * ((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64)) - d245:46:64)) - max(d246:46:64 + 6, 1.5 * (d246:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d253:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64)) - -d250:46:64) * ((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64)) - -d250:46:64) + ((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64)) - -d251:46:64) * ((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64)) - -d251:46:64)) - max(d252:46:64 + 6, 1.5 * (d252:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d259:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64)) - d256:46:64) * ((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64)) - d256:46:64) + ((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64)) - -d257:46:64) * ((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64)) - -d257:46:64)) - max(d258:46:64 + 6, 1.5 * (d258:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (round(d11:46:64 * 10) < 1 | abs((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d16:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (round(d11:46:64 * 10) < 3 | abs((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (abs((ROD_PX2 * cos(d39:46:64) + ROD_PY2 * sin(d39:46:64))) >= d269:46:64 / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY2 * cos(d39:46:64) - ROD_PX2 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - d269:46:64 / 2) & sqrt((abs(ROD_PX2) - abs(EJS_RPX)) * (abs(ROD_PX2) - abs(EJS_RPX)) + (abs(ROD_PY2) - abs(abs(d30:48))) * (abs(ROD_PY2) - abs(abs(d30:48)))) >= d5:50:103 / 2 + d5:50:104 / 2 + 5 & abs(ROD_PX2) + d2:50:104 / 2 + 2 <= EJS_RPX + EJS_HEAD + 3 & abs(ROD_PY2) + d2:50:104 / 2 + 2 <= EJS_HLS & sqrt((abs(ROD_PX2) - abs(d29:48)) * (abs(ROD_PX2) - abs(d29:48)) + (abs(ROD_PY2) - abs(d30:48)) * (abs(ROD_PY2) - abs(d30:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX2) - abs(d31:48)) * (abs(ROD_PX2) - abs(d31:48)) + (abs(ROD_PY2) - abs(d32:48)) * (abs(ROD_PY2) - abs(d32:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX2) - abs(d33:48)) * (abs(ROD_PX2) - abs(d33:48)) + (abs(ROD_PY2) - abs(d34:48)) * (abs(ROD_PY2) - abs(d34:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX2) - abs(d35:48)) * (abs(ROD_PX2) - abs(d35:48)) + (abs(ROD_PY2) - abs(d36:48)) * (abs(ROD_PY2) - abs(d36:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & (EJS_RPS < 5 | sqrt((abs(ROD_PX2) - abs(d37:48)) * (abs(ROD_PX2) - abs(d37:48)) + (abs(ROD_PY2) - abs(d38:48)) * (abs(ROD_PY2) - abs(d38:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_RPS < 6 | sqrt((abs(ROD_PX2) - abs(d39:48)) * (abs(ROD_PX2) - abs(d39:48)) + (abs(ROD_PY2) - abs(d40:48)) * (abs(ROD_PY2) - abs(d40:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 1 | sqrt((abs(ROD_PX2) - abs(d41:48)) * (abs(ROD_PX2) - abs(d41:48)) + (abs(ROD_PY2) - abs(d42:48)) * (abs(ROD_PY2) - abs(d42:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 2 | sqrt((abs(ROD_PX2) - abs(d43:48)) * (abs(ROD_PX2) - abs(d43:48)) + (abs(ROD_PY2) - abs(d44:48)) * (abs(ROD_PY2) - abs(d44:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 3 | sqrt((abs(ROD_PX2) - abs(d45:48)) * (abs(ROD_PX2) - abs(d45:48)) + (abs(ROD_PY2) - abs(d46:48)) * (abs(ROD_PY2) - abs(d46:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 4 | sqrt((abs(ROD_PX2) - abs(d47:48)) * (abs(ROD_PX2) - abs(d47:48)) + (abs(ROD_PY2) - abs(d48:48)) * (abs(ROD_PY2) - abs(d48:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 5 | sqrt((abs(ROD_PX2) - abs(d49:48)) * (abs(ROD_PX2) - abs(d49:48)) + (abs(ROD_PY2) - abs(d50:48)) * (abs(ROD_PY2) - abs(d50:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 6 | sqrt((abs(ROD_PX2) - abs(d51:48)) * (abs(ROD_PX2) - abs(d51:48)) + (abs(ROD_PY2) - abs(d52:48)) * (abs(ROD_PY2) - abs(d52:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 1 | sqrt((abs(ROD_PX2) - abs(d93:48)) * (abs(ROD_PX2) - abs(d93:48)) + (abs(ROD_PY2) - abs((d12:48 - d94:48))) * (abs(ROD_PY2) - abs((d12:48 - d94:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 2 | sqrt((abs(ROD_PX2) - abs(d95:48)) * (abs(ROD_PX2) - abs(d95:48)) + (abs(ROD_PY2) - abs((d12:48 - d96:48))) * (abs(ROD_PY2) - abs((d12:48 - d96:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 3 | sqrt((abs(ROD_PX2) - abs(d97:48)) * (abs(ROD_PX2) - abs(d97:48)) + (abs(ROD_PY2) - abs((d12:48 - d98:48))) * (abs(ROD_PY2) - abs((d12:48 - d98:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 4 | sqrt((abs(ROD_PX2) - abs(d99:48)) * (abs(ROD_PX2) - abs(d99:48)) + (abs(ROD_PY2) - abs((d12:48 - d100:48))) * (abs(ROD_PY2) - abs((d12:48 - d100:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 5 | sqrt((abs(ROD_PX2) - abs(d101:48)) * (abs(ROD_PX2) - abs(d101:48)) + (abs(ROD_PY2) - abs((d12:48 - d102:48))) * (abs(ROD_PY2) - abs((d12:48 - d102:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 6 | sqrt((abs(ROD_PX2) - abs(d103:48)) * (abs(ROD_PX2) - abs(d103:48)) + (abs(ROD_PY2) - abs((d12:48 - d104:48))) * (abs(ROD_PY2) - abs((d12:48 - d104:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 7 | sqrt((abs(ROD_PX2) - abs(d105:48)) * (abs(ROD_PX2) - abs(d105:48)) + (abs(ROD_PY2) - abs((d12:48 - d106:48))) * (abs(ROD_PY2) - abs((d12:48 - d106:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 8 | sqrt((abs(ROD_PX2) - abs(d107:48)) * (abs(ROD_PX2) - abs(d107:48)) + (abs(ROD_PY2) - abs((d12:48 - d108:48))) * (abs(ROD_PY2) - abs((d12:48 - d108:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 9 | sqrt((abs(ROD_PX2) - abs(d109:48)) * (abs(ROD_PX2) - abs(d109:48)) + (abs(ROD_PY2) - abs((d12:48 - d110:48))) * (abs(ROD_PY2) - abs((d12:48 - d110:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 10 | sqrt((abs(ROD_PX2) - abs(d111:48)) * (abs(ROD_PX2) - abs(d111:48)) + (abs(ROD_PY2) - abs((d12:48 - d112:48))) * (abs(ROD_PY2) - abs((d12:48 - d112:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 11 | sqrt((abs(ROD_PX2) - abs(d113:48)) * (abs(ROD_PX2) - abs(d113:48)) + (abs(ROD_PY2) - abs((d12:48 - d114:48))) * (abs(ROD_PY2) - abs((d12:48 - d114:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 12 | sqrt((abs(ROD_PX2) - abs(d115:48)) * (abs(ROD_PX2) - abs(d115:48)) + (abs(ROD_PY2) - abs((d12:48 - d116:48))) * (abs(ROD_PY2) - abs((d12:48 - d116:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 13 | sqrt((abs(ROD_PX2) - abs(d117:48)) * (abs(ROD_PX2) - abs(d117:48)) + (abs(ROD_PY2) - abs((d12:48 - d118:48))) * (abs(ROD_PY2) - abs((d12:48 - d118:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 14 | sqrt((abs(ROD_PX2) - abs(d119:48)) * (abs(ROD_PX2) - abs(d119:48)) + (abs(ROD_PY2) - abs((d12:48 - d120:48))) * (abs(ROD_PY2) - abs((d12:48 - d120:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 15 | sqrt((abs(ROD_PX2) - abs(d121:48)) * (abs(ROD_PX2) - abs(d121:48)) + (abs(ROD_PY2) - abs((d12:48 - d122:48))) * (abs(ROD_PY2) - abs((d12:48 - d122:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 16 | sqrt((abs(ROD_PX2) - abs(d123:48)) * (abs(ROD_PX2) - abs(d123:48)) + (abs(ROD_PY2) - abs((d12:48 - d124:48))) * (abs(ROD_PY2) - abs((d12:48 - d124:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 17 | sqrt((abs(ROD_PX2) - abs(d125:48)) * (abs(ROD_PX2) - abs(d125:48)) + (abs(ROD_PY2) - abs((d12:48 - d126:48))) * (abs(ROD_PY2) - abs((d12:48 - d126:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 18 | sqrt((abs(ROD_PX2) - abs(d127:48)) * (abs(ROD_PX2) - abs(d127:48)) + (abs(ROD_PY2) - abs((d12:48 - d128:48))) * (abs(ROD_PY2) - abs((d12:48 - d128:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 19 | sqrt((abs(ROD_PX2) - abs(d129:48)) * (abs(ROD_PX2) - abs(d129:48)) + (abs(ROD_PY2) - abs((d12:48 - d130:48))) * (abs(ROD_PY2) - abs((d12:48 - d130:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 20 | sqrt((abs(ROD_PX2) - abs(d131:48)) * (abs(ROD_PX2) - abs(d131:48)) + (abs(ROD_PY2) - abs((d12:48 - d132:48))) * (abs(ROD_PY2) - abs((d12:48 - d132:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & sqrt((abs(ROD_PX2) - abs(PILLAR_X:50)) * (abs(ROD_PX2) - abs(PILLAR_X:50)) + (abs(ROD_PY2) - abs(PILLAR_Y:50)) * (abs(ROD_PY2) - abs(PILLAR_Y:50))) >= PILLAR_ROOM:50 / 2 + d2:50:104 / 2 + 2 & sqrt((ROD_PX2 - LIMIT_PIN_X:50) * (ROD_PX2 - LIMIT_PIN_X:50) + (ROD_PY2 - LIMIT_PIN_Y:50) * (ROD_PY2 - LIMIT_PIN_Y:50)) >= 8 + d2:50:104 / 2 + 2, 1, 0)",
    "ROD_PX3 = 0.5 * EJS_RPX",
    "ROD_PY3 = 1 * abs(d30:48)",
    "ROD_OK3 = if(abs((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d16:46:64 / 2 & abs((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d13:46:64 / 2 & !(d9:46:64 == 0 & (ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d263:46:64 + d264:46:64) & (ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d262:46:64 + d264:46:64 & (ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d266:46:64 + d267:46:64) & (ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d265:46:64 + d267:46:64) & (d241:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64)) - d238:46:64) * ((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64)) - d238:46:64) + ((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64)) - d239:46:64) * ((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64)) - d239:46:64)) - max(d240:46:64 + 6, 1.5 * (d240:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d247:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64)) - -d244:46:64) * ((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64)) - -d244:46:64) + ((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64)) - d245:46:64) * ((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64)) - d245:46:64)) - max(d246:46:64 + 6, 1.5 * (d246:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d253:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64)) - -d250:46:64) * ((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64)) - -d250:46:64) + ((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64)) - -d251:46:64) * ((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64)) - -d251:46:64)) - max(d252:46:64 + 6, 1.5 * (d252:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d259:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64)) - d256:46:64) * ((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64)) - d256:46:64) + ((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64)) - -d257:46:64) * ((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64)) - -d257:46:64)) - max(d258:46:64 + 6, 1.5 * (d258:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (round(d11:46:64 * 10) < 1 | abs((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d16:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (round(d11:46:64 * 10) < 3 | abs((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (abs((ROD_PX3 * cos(d39:46:64) + ROD_PY3 * sin(d39:46:64))) >= d269:46:64 / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY3 * cos(d39:46:64) - ROD_PX3 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - d269:46:64 / 2) & sqrt((abs(ROD_PX3) - abs(EJS_RPX)) * (abs(ROD_PX3) - abs(EJS_RPX)) + (abs(ROD_PY3) - abs(abs(d30:48))) * (abs(ROD_PY3) - abs(abs(d30:48)))) >= d5:50:103 / 2 + d5:50:104 / 2 + 5 & abs(ROD_PX3) + d2:50:104 / 2 + 2 <= EJS_RPX + EJS_HEAD + 3 & abs(ROD_PY3) + d2:50:104 / 2 + 2 <= EJS_HLS & sqrt((abs(ROD_PX3) - abs(d29:48)) * (abs(ROD_PX3) - abs(d29:48)) + (abs(ROD_PY3) - abs(d30:48)) * (abs(ROD_PY3) - abs(d30:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX3) - abs(d31:48)) * (abs(ROD_PX3) - abs(d31:48)) + (abs(ROD_PY3) - abs(d32:48)) * (abs(ROD_PY3) - abs(d32:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX3) - abs(d33:48)) * (abs(ROD_PX3) - abs(d33:48)) + (abs(ROD_PY3) - abs(d34:48)) * (abs(ROD_PY3) - abs(d34:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX3) - abs(d35:48)) * (abs(ROD_PX3) - abs(d35:48)) + (abs(ROD_PY3) - abs(d36:48)) * (abs(ROD_PY3) - abs(d36:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & (EJS_RPS < 5 | sqrt((abs(ROD_PX3) - abs(d37:48)) * (abs(ROD_PX3) - abs(d37:48)) + (abs(ROD_PY3) - abs(d38:48)) * (abs(ROD_PY3) - abs(d38:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_RPS < 6 | sqrt((abs(ROD_PX3) - abs(d39:48)) * (abs(ROD_PX3) - abs(d39:48)) + (abs(ROD_PY3) - abs(d40:48)) * (abs(ROD_PY3) - abs(d40:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 1 | sqrt((abs(ROD_PX3) - abs(d41:48)) * (abs(ROD_PX3) - abs(d41:48)) + (abs(ROD_PY3) - abs(d42:48)) * (abs(ROD_PY3) - abs(d42:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 2 | sqrt((abs(ROD_PX3) - abs(d43:48)) * (abs(ROD_PX3) - abs(d43:48)) + (abs(ROD_PY3) - abs(d44:48)) * (abs(ROD_PY3) - abs(d44:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 3 | sqrt((abs(ROD_PX3) - abs(d45:48)) * (abs(ROD_PX3) - abs(d45:48)) + (abs(ROD_PY3) - abs(d46:48)) * (abs(ROD_PY3) - abs(d46:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 4 | sqrt((abs(ROD_PX3) - abs(d47:48)) * (abs(ROD_PX3) - abs(d47:48)) + (abs(ROD_PY3) - abs(d48:48)) * (abs(ROD_PY3) - abs(d48:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 5 | sqrt((abs(ROD_PX3) - abs(d49:48)) * (abs(ROD_PX3) - abs(d49:48)) + (abs(ROD_PY3) - abs(d50:48)) * (abs(ROD_PY3) - abs(d50:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 6 | sqrt((abs(ROD_PX3) - abs(d51:48)) * (abs(ROD_PX3) - abs(d51:48)) + (abs(ROD_PY3) - abs(d52:48)) * (abs(ROD_PY3) - abs(d52:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 1 | sqrt((abs(ROD_PX3) - abs(d93:48)) * (abs(ROD_PX3) - abs(d93:48)) + (abs(ROD_PY3) - abs((d12:48 - d94:48))) * (abs(ROD_PY3) - abs((d12:48 - d94:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 2 | sqrt((abs(ROD_PX3) - abs(d95:48)) * (abs(ROD_PX3) - abs(d95:48)) + (abs(ROD_PY3) - abs((d12:48 - d96:48))) * (abs(ROD_PY3) - abs((d12:48 - d96:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 3 | sqrt((abs(ROD_PX3) - abs(d97:48)) * (abs(ROD_PX3) - abs(d97:48)) + (abs(ROD_PY3) - abs((d12:48 - d98:48))) * (abs(ROD_PY3) - abs((d12:48 - d98:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 4 | sqrt((abs(ROD_PX3) - abs(d99:48)) * (abs(ROD_PX3) - abs(d99:48)) + (abs(ROD_PY3) - abs((d12:48 - d100:48))) * (abs(ROD_PY3) - abs((d12:48 - d100:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 5 | sqrt((abs(ROD_PX3) - abs(d101:48)) * (abs(ROD_PX3) - abs(d101:48)) + (abs(ROD_PY3) - abs((d12:48 - d102:48))) * (abs(ROD_PY3) - abs((d12:48 - d102:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 6 | sqrt((abs(ROD_PX3) - abs(d103:48)) * (abs(ROD_PX3) - abs(d103:48)) + (abs(ROD_PY3) - abs((d12:48 - d104:48))) * (abs(ROD_PY3) - abs((d12:48 - d104:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 7 | sqrt((abs(ROD_PX3) - abs(d105:48)) * (abs(ROD_PX3) - abs(d105:48)) + (abs(ROD_PY3) - abs((d12:48 - d106:48))) * (abs(ROD_PY3) - abs((d12:48 - d106:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 8 | sqrt((abs(ROD_PX3) - abs(d107:48)) * (abs(ROD_PX3) - abs(d107:48)) + (abs(ROD_PY3) - abs((d12:48 - d108:48))) * (abs(ROD_PY3) - abs((d12:48 - d108:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 9 | sqrt((abs(ROD_PX3) - abs(d109:48)) * (abs(ROD_PX3) - abs(d109:48)) + (abs(ROD_PY3) - abs((d12:48 - d110:48))) * (abs(ROD_PY3) - abs((d12:48 - d110:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 10 | sqrt((abs(ROD_PX3) - abs(d111:48)) * (abs(ROD_PX3) - abs(d111:48)) + (abs(ROD_PY3) - abs((d12:48 - d112:48))) * (abs(ROD_PY3) - abs((d12:48 - d112:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 11 | sqrt((abs(ROD_PX3) - abs(d113:48)) * (abs(ROD_PX3) - abs(d113:48)) + (abs(ROD_PY3) - abs((d12:48 - d114:48))) * (abs(ROD_PY3) - abs((d12:48 - d114:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 12 | sqrt((abs(ROD_PX3) - abs(d115:48)) * (abs(ROD_PX3) - abs(d115:48)) + (abs(ROD_PY3) - abs((d12:48 - d116:48))) * (abs(ROD_PY3) - abs((d12:48 - d116:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 13 | sqrt((abs(ROD_PX3) - abs(d117:48)) * (abs(ROD_PX3) - abs(d117:48)) + (abs(ROD_PY3) - abs((d12:48 - d118:48))) * (abs(ROD_PY3) - abs((d12:48 - d118:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 14 | sqrt((abs(ROD_PX3) - abs(d119:48)) * (abs(ROD_PX3) - abs(d119:48)) + (abs(ROD_PY3) - abs((d12:48 - d120:48))) * (abs(ROD_PY3) - abs((d12:48 - d120:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 15 | sqrt((abs(ROD_PX3) - abs(d121:48)) * (abs(ROD_PX3) - abs(d121:48)) + (abs(ROD_PY3) - abs((d12:48 - d122:48))) * (abs(ROD_PY3) - abs((d12:48 - d122:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 16 | sqrt((abs(ROD_PX3) - abs(d123:48)) * (abs(ROD_PX3) - abs(d123:48)) + (abs(ROD_PY3) - abs((d12:48 - d124:48))) * (abs(ROD_PY3) - abs((d12:48 - d124:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 17 | sqrt((abs(ROD_PX3) - abs(d125:48)) * (abs(ROD_PX3) - abs(d125:48)) + (abs(ROD_PY3) - abs((d12:48 - d126:48))) * (abs(ROD_PY3) - abs((d12:48 - d126:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 18 | sqrt((abs(ROD_PX3) - abs(d127:48)) * (abs(ROD_PX3) - abs(d127:48)) + (abs(ROD_PY3) - abs((d12:48 - d128:48))) * (abs(ROD_PY3) - abs((d12:48 - d128:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 19 | sqrt((abs(ROD_PX3) - abs(d129:48)) * (abs(ROD_PX3) - abs(d129:48)) + (abs(ROD_PY3) - abs((d12:48 - d130:48))) * (abs(ROD_PY3) - abs((d12:48 - d130:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 20 | sqrt((abs(ROD_PX3) - abs(d131:48)) * (abs(ROD_PX3) - abs(d131:48)) + (abs(ROD_PY3) - abs((d12:48 - d132:48))) * (abs(ROD_PY3) - abs((d12:48 - d132:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & sqrt((abs(ROD_PX3) - abs(PILLAR_X:50)) * (abs(ROD_PX3) - abs(PILLAR_X:50)) + (abs(ROD_PY3) - abs(PILLAR_Y:50)) * (abs(ROD_PY3) - abs(PILLAR_Y:50))) >= PILLAR_ROOM:50 / 2 + d2:50:104 / 2 + 2 & sqrt((ROD_PX3 - LIMIT_PIN_X:50) * (ROD_PX3 - LIMIT_PIN_X:50) + (ROD_PY3 - LIMIT_PIN_Y:50) * (ROD_PY3 - LIMIT_PIN_Y:50)) >= 8 + d2:50:104 / 2 + 2, 1, 0)",
    "ROD_PX4 = -0.5 * EJS_RPX",
    "ROD_PY4 = 1 * abs(d30:48)",
    "ROD_OK4 = if(abs((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d16:46:64 / 2 & abs((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d13:46:64 / 2 & !(d9:46:64 == 0 & (ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d263:46:64 + d264:46:64) & (ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d262:46:64 + d264:46:64 & (ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d266:46:64 + d267:46:64) & (ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d265:46:64 + d267:46:64) & (d241:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64)) - d238:46:64) * ((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64)) - d238:46:64) + ((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64)) - d239:46:64) * ((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64)) - d239:46:64)) - max(d240:46:64 + 6, 1.5 * (d240:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d247:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64)) - -d244:46:64) * ((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64)) - -d244:46:64) + ((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64)) - d245:46:64) * ((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64)) - d245:46:64)) - max(d246:46:64 + 6, 1.5 * (d246:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d253:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64)) - -d250:46:64) * ((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64)) - -d250:46:64) + ((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64)) - -d251:46:64) * ((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64)) - -d251:46:64)) - max(d252:46:64 + 6, 1.5 * (d252:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d259:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64)) - d256:46:64) * ((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64)) - d256:46:64) + ((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64)) - -d257:46:64) * ((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64)) - -d257:46:64)) - max(d258:46:64 + 6, 1.5 * (d258:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (round(d11:46:64 * 10) < 1 | abs((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d16:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (round(d11:46:64 * 10) < 3 | abs((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (abs((ROD_PX4 * cos(d39:46:64) + ROD_PY4 * sin(d39:46:64))) >= d269:46:64 / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY4 * cos(d39:46:64) - ROD_PX4 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - d269:46:64 / 2) & sqrt((abs(ROD_PX4) - abs(EJS_RPX)) * (abs(ROD_PX4) - abs(EJS_RPX)) + (abs(ROD_PY4) - abs(abs(d30:48))) * (abs(ROD_PY4) - abs(abs(d30:48)))) >= d5:50:103 / 2 + d5:50:104 / 2 + 5 & abs(ROD_PX4) + d2:50:104 / 2 + 2 <= EJS_RPX + EJS_HEAD + 3 & abs(ROD_PY4) + d2:50:104 / 2 + 2 <= EJS_HLS & sqrt((abs(ROD_PX4) - abs(d29:48)) * (abs(ROD_PX4) - abs(d29:48)) + (abs(ROD_PY4) - abs(d30:48)) * (abs(ROD_PY4) - abs(d30:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX4) - abs(d31:48)) * (abs(ROD_PX4) - abs(d31:48)) + (abs(ROD_PY4) - abs(d32:48)) * (abs(ROD_PY4) - abs(d32:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX4) - abs(d33:48)) * (abs(ROD_PX4) - abs(d33:48)) + (abs(ROD_PY4) - abs(d34:48)) * (abs(ROD_PY4) - abs(d34:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX4) - abs(d35:48)) * (abs(ROD_PX4) - abs(d35:48)) + (abs(ROD_PY4) - abs(d36:48)) * (abs(ROD_PY4) - abs(d36:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & (EJS_RPS < 5 | sqrt((abs(ROD_PX4) - abs(d37:48)) * (abs(ROD_PX4) - abs(d37:48)) + (abs(ROD_PY4) - abs(d38:48)) * (abs(ROD_PY4) - abs(d38:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_RPS < 6 | sqrt((abs(ROD_PX4) - abs(d39:48)) * (abs(ROD_PX4) - abs(d39:48)) + (abs(ROD_PY4) - abs(d40:48)) * (abs(ROD_PY4) - abs(d40:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 1 | sqrt((abs(ROD_PX4) - abs(d41:48)) * (abs(ROD_PX4) - abs(d41:48)) + (abs(ROD_PY4) - abs(d42:48)) * (abs(ROD_PY4) - abs(d42:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 2 | sqrt((abs(ROD_PX4) - abs(d43:48)) * (abs(ROD_PX4) - abs(d43:48)) + (abs(ROD_PY4) - abs(d44:48)) * (abs(ROD_PY4) - abs(d44:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 3 | sqrt((abs(ROD_PX4) - abs(d45:48)) * (abs(ROD_PX4) - abs(d45:48)) + (abs(ROD_PY4) - abs(d46:48)) * (abs(ROD_PY4) - abs(d46:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 4 | sqrt((abs(ROD_PX4) - abs(d47:48)) * (abs(ROD_PX4) - abs(d47:48)) + (abs(ROD_PY4) - abs(d48:48)) * (abs(ROD_PY4) - abs(d48:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 5 | sqrt((abs(ROD_PX4) - abs(d49:48)) * (abs(ROD_PX4) - abs(d49:48)) + (abs(ROD_PY4) - abs(d50:48)) * (abs(ROD_PY4) - abs(d50:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 6 | sqrt((abs(ROD_PX4) - abs(d51:48)) * (abs(ROD_PX4) - abs(d51:48)) + (abs(ROD_PY4) - abs(d52:48)) * (abs(ROD_PY4) - abs(d52:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 1 | sqrt((abs(ROD_PX4) - abs(d93:48)) * (abs(ROD_PX4) - abs(d93:48)) + (abs(ROD_PY4) - abs((d12:48 - d94:48))) * (abs(ROD_PY4) - abs((d12:48 - d94:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 2 | sqrt((abs(ROD_PX4) - abs(d95:48)) * (abs(ROD_PX4) - abs(d95:48)) + (abs(ROD_PY4) - abs((d12:48 - d96:48))) * (abs(ROD_PY4) - abs((d12:48 - d96:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 3 | sqrt((abs(ROD_PX4) - abs(d97:48)) * (abs(ROD_PX4) - abs(d97:48)) + (abs(ROD_PY4) - abs((d12:48 - d98:48))) * (abs(ROD_PY4) - abs((d12:48 - d98:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 4 | sqrt((abs(ROD_PX4) - abs(d99:48)) * (abs(ROD_PX4) - abs(d99:48)) + (abs(ROD_PY4) - abs((d12:48 - d100:48))) * (abs(ROD_PY4) - abs((d12:48 - d100:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 5 | sqrt((abs(ROD_PX4) - abs(d101:48)) * (abs(ROD_PX4) - abs(d101:48)) + (abs(ROD_PY4) - abs((d12:48 - d102:48))) * (abs(ROD_PY4) - abs((d12:48 - d102:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 6 | sqrt((abs(ROD_PX4) - abs(d103:48)) * (abs(ROD_PX4) - abs(d103:48)) + (abs(ROD_PY4) - abs((d12:48 - d104:48))) * (abs(ROD_PY4) - abs((d12:48 - d104:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 7 | sqrt((abs(ROD_PX4) - abs(d105:48)) * (abs(ROD_PX4) - abs(d105:48)) + (abs(ROD_PY4) - abs((d12:48 - d106:48))) * (abs(ROD_PY4) - abs((d12:48 - d106:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 8 | sqrt((abs(ROD_PX4) - abs(d107:48)) * (abs(ROD_PX4) - abs(d107:48)) + (abs(ROD_PY4) - abs((d12:48 - d108:48))) * (abs(ROD_PY4) - abs((d12:48 - d108:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 9 | sqrt((abs(ROD_PX4) - abs(d109:48)) * (abs(ROD_PX4) - abs(d109:48)) + (abs(ROD_PY4) - abs((d12:48 - d110:48))) * (abs(ROD_PY4) - abs((d12:48 - d110:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 10 | sqrt((abs(ROD_PX4) - abs(d111:48)) * (abs(ROD_PX4) - abs(d111:48)) + (abs(ROD_PY4) - abs((d12:48 - d112:48))) * (abs(ROD_PY4) - abs((d12:48 - d112:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 11 | sqrt((abs(ROD_PX4) - abs(d113:48)) * (abs(ROD_PX4) - abs(d113:48)) + (abs(ROD_PY4) - abs((d12:48 - d114:48))) * (abs(ROD_PY4) - abs((d12:48 - d114:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 12 | sqrt((abs(ROD_PX4) - abs(d115:48)) * (abs(ROD_PX4) - abs(d115:48)) + (abs(ROD_PY4) - abs((d12:48 - d116:48))) * (abs(ROD_PY4) - abs((d12:48 - d116:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 13 | sqrt((abs(ROD_PX4) - abs(d117:48)) * (abs(ROD_PX4) - abs(d117:48)) + (abs(ROD_PY4) - abs((d12:48 - d118:48))) * (abs(ROD_PY4) - abs((d12:48 - d118:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 14 | sqrt((abs(ROD_PX4) - abs(d119:48)) * (abs(ROD_PX4) - abs(d119:48)) + (abs(ROD_PY4) - abs((d12:48 - d120:48))) * (abs(ROD_PY4) - abs((d12:48 - d120:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 15 | sqrt((abs(ROD_PX4) - abs(d121:48)) * (abs(ROD_PX4) - abs(d121:48)) + (abs(ROD_PY4) - abs((d12:48 - d122:48))) * (abs(ROD_PY4) - abs((d12:48 - d122:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 16 | sqrt((abs(ROD_PX4) - abs(d123:48)) * (abs(ROD_PX4) - abs(d123:48)) + (abs(ROD_PY4) - abs((d12:48 - d124:48))) * (abs(ROD_PY4) - abs((d12:48 - d124:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 17 | sqrt((abs(ROD_PX4) - abs(d125:48)) * (abs(ROD_PX4) - abs(d125:48)) + (abs(ROD_PY4) - abs((d12:48 - d126:48))) * (abs(ROD_PY4) - abs((d12:48 - d126:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 18 | sqrt((abs(ROD_PX4) - abs(d127:48)) * (abs(ROD_PX4) - abs(d127:48)) + (abs(ROD_PY4) - abs((d12:48 - d128:48))) * (abs(ROD_PY4) - abs((d12:48 - d128:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 19 | sqrt((abs(ROD_PX4) - abs(d129:48)) * (abs(ROD_PX4) - abs(d129:48)) + (abs(ROD_PY4) - abs((d12:48 - d130:48))) * (abs(ROD_PY4) - abs((d12:48 - d130:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 20 | sqrt((abs(ROD_PX4) - abs(d131:48)) * (abs(ROD_PX4) - abs(d131:48)) + (abs(ROD_PY4) - abs((d12:48 - d132:48))) * (abs(ROD_PY4) - abs((d12:48 - d132:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & sqrt((abs(ROD_PX4) - abs(PILLAR_X:50)) * (abs(ROD_PX4) - abs(PILLAR_X:50)) + (abs(ROD_PY4) - abs(PILLAR_Y:50)) * (abs(ROD_PY4) - abs(PILLAR_Y:50))) >= PILLAR_ROOM:50 / 2 + d2:50:104 / 2 + 2 & sqrt((ROD_PX4 - LIMIT_PIN_X:50) * (ROD_PX4 - LIMIT_PIN_X:50) + (ROD_PY4 - LIMIT_PIN_Y:50) * (ROD_PY4 - LIMIT_PIN_Y:50)) >= 8 + d2:50:104 / 2 + 2, 1, 0)",
    "ROD_PX5 = 0.5 * EJS_RPX",
    "ROD_PY5 = -1 * abs(d30:48)",
    "ROD_OK5 = if(abs((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d16:46:64 / 2 & abs((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d13:46:64 / 2 & !(d9:46:64 == 0 & (ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d263:46:64 + d264:46:64) & (ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d262:46:64 + d264:46:64 & (ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d266:46:64 + d267:46:64) & (ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d265:46:64 + d267:46:64) & (d241:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64)) - d238:46:64) * ((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64)) - d238:46:64) + ((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64)) - d239:46:64) * ((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64)) - d239:46:64)) - max(d240:46:64 + 6, 1.5 * (d240:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d247:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64)) - -d244:46:64) * ((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64)) - -d244:46:64) + ((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64)) - d245:46:64) * ((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64)) - d245:46:64)) - max(d246:46:64 + 6, 1.5 * (d246:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d253:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64)) - -d250:46:64) * ((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64)) - -d250:46:64) + ((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64)) - -d251:46:64) * ((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64)) - -d251:46:64)) - max(d252:46:64 + 6, 1.5 * (d252:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d259:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64)) - d256:46:64) * ((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64)) - d256:46:64) + ((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64)) - -d257:46:64) * ((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64)) - -d257:46:64)) - max(d258:46:64 + 6, 1.5 * (d258:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (round(d11:46:64 * 10) < 1 | abs((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d16:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (round(d11:46:64 * 10) < 3 | abs((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (abs((ROD_PX5 * cos(d39:46:64) + ROD_PY5 * sin(d39:46:64))) >= d269:46:64 / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY5 * cos(d39:46:64) - ROD_PX5 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - d269:46:64 / 2) & sqrt((abs(ROD_PX5) - abs(EJS_RPX)) * (abs(ROD_PX5) - abs(EJS_RPX)) + (abs(ROD_PY5) - abs(abs(d30:48))) * (abs(ROD_PY5) - abs(abs(d30:48)))) >= d5:50:103 / 2 + d5:50:104 / 2 + 5 & abs(ROD_PX5) + d2:50:104 / 2 + 2 <= EJS_RPX + EJS_HEAD + 3 & abs(ROD_PY5) + d2:50:104 / 2 + 2 <= EJS_HLS & sqrt((abs(ROD_PX5) - abs(d29:48)) * (abs(ROD_PX5) - abs(d29:48)) + (abs(ROD_PY5) - abs(d30:48)) * (abs(ROD_PY5) - abs(d30:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX5) - abs(d31:48)) * (abs(ROD_PX5) - abs(d31:48)) + (abs(ROD_PY5) - abs(d32:48)) * (abs(ROD_PY5) - abs(d32:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX5) - abs(d33:48)) * (abs(ROD_PX5) - abs(d33:48)) + (abs(ROD_PY5) - abs(d34:48)) * (abs(ROD_PY5) - abs(d34:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX5) - abs(d35:48)) * (abs(ROD_PX5) - abs(d35:48)) + (abs(ROD_PY5) - abs(d36:48)) * (abs(ROD_PY5) - abs(d36:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & (EJS_RPS < 5 | sqrt((abs(ROD_PX5) - abs(d37:48)) * (abs(ROD_PX5) - abs(d37:48)) + (abs(ROD_PY5) - abs(d38:48)) * (abs(ROD_PY5) - abs(d38:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_RPS < 6 | sqrt((abs(ROD_PX5) - abs(d39:48)) * (abs(ROD_PX5) - abs(d39:48)) + (abs(ROD_PY5) - abs(d40:48)) * (abs(ROD_PY5) - abs(d40:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 1 | sqrt((abs(ROD_PX5) - abs(d41:48)) * (abs(ROD_PX5) - abs(d41:48)) + (abs(ROD_PY5) - abs(d42:48)) * (abs(ROD_PY5) - abs(d42:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 2 | sqrt((abs(ROD_PX5) - abs(d43:48)) * (abs(ROD_PX5) - abs(d43:48)) + (abs(ROD_PY5) - abs(d44:48)) * (abs(ROD_PY5) - abs(d44:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 3 | sqrt((abs(ROD_PX5) - abs(d45:48)) * (abs(ROD_PX5) - abs(d45:48)) + (abs(ROD_PY5) - abs(d46:48)) * (abs(ROD_PY5) - abs(d46:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 4 | sqrt((abs(ROD_PX5) - abs(d47:48)) * (abs(ROD_PX5) - abs(d47:48)) + (abs(ROD_PY5) - abs(d48:48)) * (abs(ROD_PY5) - abs(d48:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 5 | sqrt((abs(ROD_PX5) - abs(d49:48)) * (abs(ROD_PX5) - abs(d49:48)) + (abs(ROD_PY5) - abs(d50:48)) * (abs(ROD_PY5) - abs(d50:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 6 | sqrt((abs(ROD_PX5) - abs(d51:48)) * (abs(ROD_PX5) - abs(d51:48)) + (abs(ROD_PY5) - abs(d52:48)) * (abs(ROD_PY5) - abs(d52:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 1 | sqrt((abs(ROD_PX5) - abs(d93:48)) * (abs(ROD_PX5) - abs(d93:48)) + (abs(ROD_PY5) - abs((d12:48 - d94:48))) * (abs(ROD_PY5) - abs((d12:48 - d94:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 2 | sqrt((abs(ROD_PX5) - abs(d95:48)) * (abs(ROD_PX5) - abs(d95:48)) + (abs(ROD_PY5) - abs((d12:48 - d96:48))) * (abs(ROD_PY5) - abs((d12:48 - d96:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 3 | sqrt((abs(ROD_PX5) - abs(d97:48)) * (abs(ROD_PX5) - abs(d97:48)) + (abs(ROD_PY5) - abs((d12:48 - d98:48))) * (abs(ROD_PY5) - abs((d12:48 - d98:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 4 | sqrt((abs(ROD_PX5) - abs(d99:48)) * (abs(ROD_PX5) - abs(d99:48)) + (abs(ROD_PY5) - abs((d12:48 - d100:48))) * (abs(ROD_PY5) - abs((d12:48 - d100:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 5 | sqrt((abs(ROD_PX5) - abs(d101:48)) * (abs(ROD_PX5) - abs(d101:48)) + (abs(ROD_PY5) - abs((d12:48 - d102:48))) * (abs(ROD_PY5) - abs((d12:48 - d102:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 6 | sqrt((abs(ROD_PX5) - abs(d103:48)) * (abs(ROD_PX5) - abs(d103:48)) + (abs(ROD_PY5) - abs((d12:48 - d104:48))) * (abs(ROD_PY5) - abs((d12:48 - d104:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 7 | sqrt((abs(ROD_PX5) - abs(d105:48)) * (abs(ROD_PX5) - abs(d105:48)) + (abs(ROD_PY5) - abs((d12:48 - d106:48))) * (abs(ROD_PY5) - abs((d12:48 - d106:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 8 | sqrt((abs(ROD_PX5) - abs(d107:48)) * (abs(ROD_PX5) - abs(d107:48)) + (abs(ROD_PY5) - abs((d12:48 - d108:48))) * (abs(ROD_PY5) - abs((d12:48 - d108:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 9 | sqrt((abs(ROD_PX5) - abs(d109:48)) * (abs(ROD_PX5) - abs(d109:48)) + (abs(ROD_PY5) - abs((d12:48 - d110:48))) * (abs(ROD_PY5) - abs((d12:48 - d110:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 10 | sqrt((abs(ROD_PX5) - abs(d111:48)) * (abs(ROD_PX5) - abs(d111:48)) + (abs(ROD_PY5) - abs((d12:48 - d112:48))) * (abs(ROD_PY5) - abs((d12:48 - d112:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 11 | sqrt((abs(ROD_PX5) - abs(d113:48)) * (abs(ROD_PX5) - abs(d113:48)) + (abs(ROD_PY5) - abs((d12:48 - d114:48))) * (abs(ROD_PY5) - abs((d12:48 - d114:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 12 | sqrt((abs(ROD_PX5) - abs(d115:48)) * (abs(ROD_PX5) - abs(d115:48)) + (abs(ROD_PY5) - abs((d12:48 - d116:48))) * (abs(ROD_PY5) - abs((d12:48 - d116:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 13 | sqrt((abs(ROD_PX5) - abs(d117:48)) * (abs(ROD_PX5) - abs(d117:48)) + (abs(ROD_PY5) - abs((d12:48 - d118:48))) * (abs(ROD_PY5) - abs((d12:48 - d118:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 14 | sqrt((abs(ROD_PX5) - abs(d119:48)) * (abs(ROD_PX5) - abs(d119:48)) + (abs(ROD_PY5) - abs((d12:48 - d120:48))) * (abs(ROD_PY5) - abs((d12:48 - d120:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 15 | sqrt((abs(ROD_PX5) - abs(d121:48)) * (abs(ROD_PX5) - abs(d121:48)) + (abs(ROD_PY5) - abs((d12:48 - d122:48))) * (abs(ROD_PY5) - abs((d12:48 - d122:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 16 | sqrt((abs(ROD_PX5) - abs(d123:48)) * (abs(ROD_PX5) - abs(d123:48)) + (abs(ROD_PY5) - abs((d12:48 - d124:48))) * (abs(ROD_PY5) - abs((d12:48 - d124:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 17 | sqrt((abs(ROD_PX5) - abs(d125:48)) * (abs(ROD_PX5) - abs(d125:48)) + (abs(ROD_PY5) - abs((d12:48 - d126:48))) * (abs(ROD_PY5) - abs((d12:48 - d126:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 18 | sqrt((abs(ROD_PX5) - abs(d127:48)) * (abs(ROD_PX5) - abs(d127:48)) + (abs(ROD_PY5) - abs((d12:48 - d128:48))) * (abs(ROD_PY5) - abs((d12:48 - d128:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 19 | sqrt((abs(ROD_PX5) - abs(d129:48)) * (abs(ROD_PX5) - abs(d129:48)) + (abs(ROD_PY5) - abs((d12:48 - d130:48))) * (abs(ROD_PY5) - abs((d12:48 - d130:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 20 | sqrt((abs(ROD_PX5) - abs(d131:48)) * (abs(ROD_PX5) - abs(d131:48)) + (abs(ROD_PY5) - abs((d12:48 - d132:48))) * (abs(ROD_PY5) - abs((d12:48 - d132:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & sqrt((abs(ROD_PX5) - abs(PILLAR_X:50)) * (abs(ROD_PX5) - abs(PILLAR_X:50)) + (abs(ROD_PY5) - abs(PILLAR_Y:50)) * (abs(ROD_PY5) - abs(PILLAR_Y:50))) >= PILLAR_ROOM:50 / 2 + d2:50:104 / 2 + 2 & sqrt((ROD_PX5 - LIMIT_PIN_X:50) * (ROD_PX5 - LIMIT_PIN_X:50) + (ROD_PY5 - LIMIT_PIN_Y:50) * (ROD_PY5 - LIMIT_PIN_Y:50)) >= 8 + d2:50:104 / 2 + 2, 1, 0)",
    "ROD_PX6 = -0.5 * EJS_RPX",
    "ROD_PY6 = -1 * abs(d30:48)",
    "ROD_OK6 = if(abs((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d16:46:64 / 2 & abs((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64))) + d5:50:104 / 2 + 5 <= d13:46:64 / 2 & !(d9:46:64 == 0 & (ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d263:46:64 + d264:46:64) & (ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d262:46:64 + d264:46:64 & (ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64)) + d5:50:104 / 2 + 0 > -(d266:46:64 + d267:46:64) & (ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64)) - d5:50:104 / 2 - 0 < d265:46:64 + d267:46:64) & (d241:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64)) - d238:46:64) * ((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64)) - d238:46:64) + ((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64)) - d239:46:64) * ((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64)) - d239:46:64)) - max(d240:46:64 + 6, 1.5 * (d240:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d247:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64)) - -d244:46:64) * ((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64)) - -d244:46:64) + ((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64)) - d245:46:64) * ((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64)) - d245:46:64)) - max(d246:46:64 + 6, 1.5 * (d246:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d253:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64)) - -d250:46:64) * ((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64)) - -d250:46:64) + ((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64)) - -d251:46:64) * ((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64)) - -d251:46:64)) - max(d252:46:64 + 6, 1.5 * (d252:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (d259:46:64 <= d14:46:64 + 0.01 | sqrt(((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64)) - d256:46:64) * ((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64)) - d256:46:64) + ((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64)) - -d257:46:64) * ((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64)) - -d257:46:64)) - max(d258:46:64 + 6, 1.5 * (d258:46:64 - 1) + 1) / 2 - d5:50:104 / 2 >= 3) & (round(d11:46:64 * 10) < 1 | abs((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d16:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (round(d11:46:64 * 10) < 3 | abs((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64))) >= num(EYEBOLT_DIA:46:64, 12) / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - (if(num(EYEBOLT_DIA:46:64, 12) <= 16, 1.7 * num(EYEBOLT_DIA:46:64, 12), 1.5 * num(EYEBOLT_DIA:46:64, 12)) + num(EYEBOLT_DIA:46:64, 12) / 2)) & (abs((ROD_PX6 * cos(d39:46:64) + ROD_PY6 * sin(d39:46:64))) >= d269:46:64 / 2 + d5:50:104 / 2 + 3 | abs((ROD_PY6 * cos(d39:46:64) - ROD_PX6 * sin(d39:46:64))) + d5:50:104 / 2 + 3 <= d13:46:64 / 2 - d269:46:64 / 2) & sqrt((abs(ROD_PX6) - abs(EJS_RPX)) * (abs(ROD_PX6) - abs(EJS_RPX)) + (abs(ROD_PY6) - abs(abs(d30:48))) * (abs(ROD_PY6) - abs(abs(d30:48)))) >= d5:50:103 / 2 + d5:50:104 / 2 + 5 & abs(ROD_PX6) + d2:50:104 / 2 + 2 <= EJS_RPX + EJS_HEAD + 3 & abs(ROD_PY6) + d2:50:104 / 2 + 2 <= EJS_HLS & sqrt((abs(ROD_PX6) - abs(d29:48)) * (abs(ROD_PX6) - abs(d29:48)) + (abs(ROD_PY6) - abs(d30:48)) * (abs(ROD_PY6) - abs(d30:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX6) - abs(d31:48)) * (abs(ROD_PX6) - abs(d31:48)) + (abs(ROD_PY6) - abs(d32:48)) * (abs(ROD_PY6) - abs(d32:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX6) - abs(d33:48)) * (abs(ROD_PX6) - abs(d33:48)) + (abs(ROD_PY6) - abs(d34:48)) * (abs(ROD_PY6) - abs(d34:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & sqrt((abs(ROD_PX6) - abs(d35:48)) * (abs(ROD_PX6) - abs(d35:48)) + (abs(ROD_PY6) - abs(d36:48)) * (abs(ROD_PY6) - abs(d36:48))) >= EJS_RP_R + d2:50:104 / 2 + 2 & (EJS_RPS < 5 | sqrt((abs(ROD_PX6) - abs(d37:48)) * (abs(ROD_PX6) - abs(d37:48)) + (abs(ROD_PY6) - abs(d38:48)) * (abs(ROD_PY6) - abs(d38:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_RPS < 6 | sqrt((abs(ROD_PX6) - abs(d39:48)) * (abs(ROD_PX6) - abs(d39:48)) + (abs(ROD_PY6) - abs(d40:48)) * (abs(ROD_PY6) - abs(d40:48))) >= EJS_RP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 1 | sqrt((abs(ROD_PX6) - abs(d41:48)) * (abs(ROD_PX6) - abs(d41:48)) + (abs(ROD_PY6) - abs(d42:48)) * (abs(ROD_PY6) - abs(d42:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 2 | sqrt((abs(ROD_PX6) - abs(d43:48)) * (abs(ROD_PX6) - abs(d43:48)) + (abs(ROD_PY6) - abs(d44:48)) * (abs(ROD_PY6) - abs(d44:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 3 | sqrt((abs(ROD_PX6) - abs(d45:48)) * (abs(ROD_PX6) - abs(d45:48)) + (abs(ROD_PY6) - abs(d46:48)) * (abs(ROD_PY6) - abs(d46:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 4 | sqrt((abs(ROD_PX6) - abs(d47:48)) * (abs(ROD_PX6) - abs(d47:48)) + (abs(ROD_PY6) - abs(d48:48)) * (abs(ROD_PY6) - abs(d48:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 5 | sqrt((abs(ROD_PX6) - abs(d49:48)) * (abs(ROD_PX6) - abs(d49:48)) + (abs(ROD_PY6) - abs(d50:48)) * (abs(ROD_PY6) - abs(d50:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EGPS < 6 | sqrt((abs(ROD_PX6) - abs(d51:48)) * (abs(ROD_PX6) - abs(d51:48)) + (abs(ROD_PY6) - abs(d52:48)) * (abs(ROD_PY6) - abs(d52:48))) >= EJS_EGP_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 1 | sqrt((abs(ROD_PX6) - abs(d93:48)) * (abs(ROD_PX6) - abs(d93:48)) + (abs(ROD_PY6) - abs((d12:48 - d94:48))) * (abs(ROD_PY6) - abs((d12:48 - d94:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 2 | sqrt((abs(ROD_PX6) - abs(d95:48)) * (abs(ROD_PX6) - abs(d95:48)) + (abs(ROD_PY6) - abs((d12:48 - d96:48))) * (abs(ROD_PY6) - abs((d12:48 - d96:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 3 | sqrt((abs(ROD_PX6) - abs(d97:48)) * (abs(ROD_PX6) - abs(d97:48)) + (abs(ROD_PY6) - abs((d12:48 - d98:48))) * (abs(ROD_PY6) - abs((d12:48 - d98:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 4 | sqrt((abs(ROD_PX6) - abs(d99:48)) * (abs(ROD_PX6) - abs(d99:48)) + (abs(ROD_PY6) - abs((d12:48 - d100:48))) * (abs(ROD_PY6) - abs((d12:48 - d100:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 5 | sqrt((abs(ROD_PX6) - abs(d101:48)) * (abs(ROD_PX6) - abs(d101:48)) + (abs(ROD_PY6) - abs((d12:48 - d102:48))) * (abs(ROD_PY6) - abs((d12:48 - d102:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 6 | sqrt((abs(ROD_PX6) - abs(d103:48)) * (abs(ROD_PX6) - abs(d103:48)) + (abs(ROD_PY6) - abs((d12:48 - d104:48))) * (abs(ROD_PY6) - abs((d12:48 - d104:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 7 | sqrt((abs(ROD_PX6) - abs(d105:48)) * (abs(ROD_PX6) - abs(d105:48)) + (abs(ROD_PY6) - abs((d12:48 - d106:48))) * (abs(ROD_PY6) - abs((d12:48 - d106:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 8 | sqrt((abs(ROD_PX6) - abs(d107:48)) * (abs(ROD_PX6) - abs(d107:48)) + (abs(ROD_PY6) - abs((d12:48 - d108:48))) * (abs(ROD_PY6) - abs((d12:48 - d108:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 9 | sqrt((abs(ROD_PX6) - abs(d109:48)) * (abs(ROD_PX6) - abs(d109:48)) + (abs(ROD_PY6) - abs((d12:48 - d110:48))) * (abs(ROD_PY6) - abs((d12:48 - d110:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 10 | sqrt((abs(ROD_PX6) - abs(d111:48)) * (abs(ROD_PX6) - abs(d111:48)) + (abs(ROD_PY6) - abs((d12:48 - d112:48))) * (abs(ROD_PY6) - abs((d12:48 - d112:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 11 | sqrt((abs(ROD_PX6) - abs(d113:48)) * (abs(ROD_PX6) - abs(d113:48)) + (abs(ROD_PY6) - abs((d12:48 - d114:48))) * (abs(ROD_PY6) - abs((d12:48 - d114:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 12 | sqrt((abs(ROD_PX6) - abs(d115:48)) * (abs(ROD_PX6) - abs(d115:48)) + (abs(ROD_PY6) - abs((d12:48 - d116:48))) * (abs(ROD_PY6) - abs((d12:48 - d116:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 13 | sqrt((abs(ROD_PX6) - abs(d117:48)) * (abs(ROD_PX6) - abs(d117:48)) + (abs(ROD_PY6) - abs((d12:48 - d118:48))) * (abs(ROD_PY6) - abs((d12:48 - d118:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 14 | sqrt((abs(ROD_PX6) - abs(d119:48)) * (abs(ROD_PX6) - abs(d119:48)) + (abs(ROD_PY6) - abs((d12:48 - d120:48))) * (abs(ROD_PY6) - abs((d12:48 - d120:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 15 | sqrt((abs(ROD_PX6) - abs(d121:48)) * (abs(ROD_PX6) - abs(d121:48)) + (abs(ROD_PY6) - abs((d12:48 - d122:48))) * (abs(ROD_PY6) - abs((d12:48 - d122:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 16 | sqrt((abs(ROD_PX6) - abs(d123:48)) * (abs(ROD_PX6) - abs(d123:48)) + (abs(ROD_PY6) - abs((d12:48 - d124:48))) * (abs(ROD_PY6) - abs((d12:48 - d124:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 17 | sqrt((abs(ROD_PX6) - abs(d125:48)) * (abs(ROD_PX6) - abs(d125:48)) + (abs(ROD_PY6) - abs((d12:48 - d126:48))) * (abs(ROD_PY6) - abs((d12:48 - d126:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 18 | sqrt((abs(ROD_PX6) - abs(d127:48)) * (abs(ROD_PX6) - abs(d127:48)) + (abs(ROD_PY6) - abs((d12:48 - d128:48))) * (abs(ROD_PY6) - abs((d12:48 - d128:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 19 | sqrt((abs(ROD_PX6) - abs(d129:48)) * (abs(ROD_PX6) - abs(d129:48)) + (abs(ROD_PY6) - abs((d12:48 - d130:48))) * (abs(ROD_PY6) - abs((d12:48 - d130:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & (EJS_EPSS < 20 | sqrt((abs(ROD_PX6) - abs(d131:48)) * (abs(ROD_PX6) - abs(d131:48)) + (abs(ROD_PY6) - abs((d12:48 - d132:48))) * (abs(ROD_PY6) - abs((d12:48 - d132:48)))) >= EJS_EPS_R + d2:50:104 / 2 + 2) & sqrt((abs(ROD_PX6) - abs(PILLAR_X:50)) * (abs(ROD_PX6) - abs(PILLAR_X:50)) + (abs(ROD_PY6) - abs(PILLAR_Y:50)) * (abs(ROD_PY6) - abs(PILLAR_Y:50))) >= PILLAR_ROOM:50 / 2 + d2:50:104 / 2 + 2 & sqrt((ROD_PX6 - LIMIT_PIN_X:50) * (ROD_PX6 - LIMIT_PIN_X:50) + (ROD_PY6 - LIMIT_PIN_Y:50) * (ROD_PY6 - LIMIT_PIN_Y:50)) >= 8 + d2:50:104 / 2 + 2, 1, 0)",
    "ROD_AT_X:50 = if(ROD_OK1 > 0, ROD_PX1, if(ROD_OK2 > 0, ROD_PX2, if(ROD_OK3 > 0, ROD_PX3, if(ROD_OK4 > 0, ROD_PX4, if(ROD_OK5 > 0, ROD_PX5, if(ROD_OK6 > 0, ROD_PX6, ROD_PX1))))))",
    "ROD_AT_Y:50 = if(ROD_OK1 > 0, ROD_PY1, if(ROD_OK2 > 0, ROD_PY2, if(ROD_OK3 > 0, ROD_PY3, if(ROD_OK4 > 0, ROD_PY4, if(ROD_OK5 > 0, ROD_PY5, if(ROD_OK6 > 0, ROD_PY6, ROD_PY1))))))",
    "ROD_ROOM:50 = if(ROD_OK1 > 0 | ROD_OK2 > 0 | ROD_OK3 > 0 | ROD_OK4 > 0 | ROD_OK5 > 0 | ROD_OK6 > 0, 1, 0)",
    "SPRING_CEILING:50 = max(d14:46:64 + 15, if((d9:46:64 == 0 & (ROD_AT_X:50 * cos(d39:46:64) + ROD_AT_Y:50 * sin(d39:46:64)) + d5:50:104 / 2 + 5 > -(d263:46:64 + d264:46:64) & (ROD_AT_X:50 * cos(d39:46:64) + ROD_AT_Y:50 * sin(d39:46:64)) - d5:50:104 / 2 - 5 < d262:46:64 + d264:46:64 & (ROD_AT_Y:50 * cos(d39:46:64) - ROD_AT_X:50 * sin(d39:46:64)) + d5:50:104 / 2 + 5 > -(d266:46:64 + d267:46:64) & (ROD_AT_Y:50 * cos(d39:46:64) - ROD_AT_X:50 * sin(d39:46:64)) - d5:50:104 / 2 - 5 < d265:46:64 + d267:46:64), d14:46:64 + d261:46:64 + 5, 0), if(abs((ROD_AT_X:50 * cos(d39:46:64) + ROD_AT_Y:50 * sin(d39:46:64)) - if(d16:46:64 < 160, 21.5, round(d16:46:64 / 3) / 2)) < d5:50:104 / 2 + 2.75 + 5 & (ROD_AT_Y:50 * cos(d39:46:64) - ROD_AT_X:50 * sin(d39:46:64)) - d5:50:104 / 2 - 5 < -d13:46:64 / 2 + 15, d14:46:64 + if(d9:46:64 == 0 & d13:46:64 / 2 - (d266:46:64 + d267:46:64) < 17 & d261:46:64 < d15:46:64, (d261:46:64 + d15:46:64) / 2, min(25, d15:46:64 / 2)) + 2.75 + 5, 0))",
    "RP_CEILING:50 = max(max(max(max(d14:46:64 + 15, if((d9:46:64 == 0 & (d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) + d5:50:103 / 2 + 5 > -(d263:46:64 + d264:46:64) & (d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < d262:46:64 + d264:46:64 & (d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) + d5:50:103 / 2 + 5 > -(d266:46:64 + d267:46:64) & (d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < d265:46:64 + d267:46:64), d14:46:64 + d261:46:64 + 5, 0), if(abs((d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - if(d16:46:64 < 160, 21.5, round(d16:46:64 / 3) / 2)) < d5:50:103 / 2 + 2.75 + 5 & (d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < -d13:46:64 / 2 + 15, d14:46:64 + if(d9:46:64 == 0 & d13:46:64 / 2 - (d266:46:64 + d267:46:64) < 17 & d261:46:64 < d15:46:64, (d261:46:64 + d15:46:64) / 2, min(25, d15:46:64 / 2)) + 2.75 + 5, 0)), max(d14:46:64 + 15, if((d9:46:64 == 0 & -(d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) + d5:50:103 / 2 + 5 > -(d263:46:64 + d264:46:64) & -(d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < d262:46:64 + d264:46:64 & (d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) + d5:50:103 / 2 + 5 > -(d266:46:64 + d267:46:64) & (d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < d265:46:64 + d267:46:64), d14:46:64 + d261:46:64 + 5, 0), if(abs(-(d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - if(d16:46:64 < 160, 21.5, round(d16:46:64 / 3) / 2)) < d5:50:103 / 2 + 2.75 + 5 & (d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < -d13:46:64 / 2 + 15, d14:46:64 + if(d9:46:64 == 0 & d13:46:64 / 2 - (d266:46:64 + d267:46:64) < 17 & d261:46:64 < d15:46:64, (d261:46:64 + d15:46:64) / 2, min(25, d15:46:64 / 2)) + 2.75 + 5, 0))), max(d14:46:64 + 15, if((d9:46:64 == 0 & -(d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) + d5:50:103 / 2 + 5 > -(d263:46:64 + d264:46:64) & -(d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < d262:46:64 + d264:46:64 & -(d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) + d5:50:103 / 2 + 5 > -(d266:46:64 + d267:46:64) & -(d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < d265:46:64 + d267:46:64), d14:46:64 + d261:46:64 + 5, 0), if(abs(-(d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - if(d16:46:64 < 160, 21.5, round(d16:46:64 / 3) / 2)) < d5:50:103 / 2 + 2.75 + 5 & -(d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < -d13:46:64 / 2 + 15, d14:46:64 + if(d9:46:64 == 0 & d13:46:64 / 2 - (d266:46:64 + d267:46:64) < 17 & d261:46:64 < d15:46:64, (d261:46:64 + d15:46:64) / 2, min(25, d15:46:64 / 2)) + 2.75 + 5, 0))), max(d14:46:64 + 15, if((d9:46:64 == 0 & (d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) + d5:50:103 / 2 + 5 > -(d263:46:64 + d264:46:64) & (d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < d262:46:64 + d264:46:64 & -(d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) + d5:50:103 / 2 + 5 > -(d266:46:64 + d267:46:64) & -(d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < d265:46:64 + d267:46:64), d14:46:64 + d261:46:64 + 5, 0), if(abs((d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - if(d16:46:64 < 160, 21.5, round(d16:46:64 / 3) / 2)) < d5:50:103 / 2 + 2.75 + 5 & -(d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d5:50:103 / 2 - 5 < -d13:46:64 / 2 + 15, d14:46:64 + if(d9:46:64 == 0 & d13:46:64 / 2 - (d266:46:64 + d267:46:64) < 17 & d261:46:64 < d15:46:64, (d261:46:64 + d15:46:64) / 2, min(25, d15:46:64 / 2)) + 2.75 + 5, 0)))",
    "RP_ROOM:50 = if(min(min(min(sqrt(((d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - d27:46:64) * ((d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - d27:46:64) + ((d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d28:46:64) * ((d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d28:46:64)), sqrt(((d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - -d29:46:64) * ((d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - -d29:46:64) + ((d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d30:46:64) * ((d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - d30:46:64))), sqrt(((d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - -d31:46:64) * ((d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - -d31:46:64) + ((d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - -d32:46:64) * ((d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - -d32:46:64))), sqrt(((d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - d33:46:64) * ((d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64)) - d33:46:64) + ((d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - -d34:46:64) * ((d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64)) - -d34:46:64))) - if(d6:46:64 != 0, max(d36:46:64, d26:46:64 + 6.5), d36:46:64) / 2 - d5:50:103 / 2 >= 3 & abs((d43:46:64 * cos(d39:46:64) + d44:46:64 * sin(d39:46:64))) + d5:50:103 / 2 + 5 <= d16:46:64 / 2 & abs((d44:46:64 * cos(d39:46:64) - d43:46:64 * sin(d39:46:64))) + d5:50:103 / 2 + 5 <= d13:46:64 / 2, 1, 0)",
    "RP_SPRING_BORE:46:64 = if(RP_SPRING:50 == \"NO\", 0, d5:50:103)",
    "ROD_SPRING_BORE:46:64 = if(ROD_SPRING:50 == \"NO\", 0, d5:50:104)",
    "RP_SPRING_TOP:46:64 = d0:50:103 - d1:50:103 - d20:50",
    "ROD_SPRING_TOP:46:64 = d0:50:104 - d1:50:104 - d20:50",
    "ROD_X:46:64 = ROD_AT_X:50",
    "ROD_Y:46:64 = ROD_AT_Y:50",
    "IF exists(\"RP_SPRING_BORE:46:SUPPORT_PLT_ID\")",
    "RP_SPRING_BORE:46:SUPPORT_PLT_ID = if(RP_SPRING:50 == \"NO\", 0, d5:50:103)",
    "ROD_SPRING_BORE:46:SUPPORT_PLT_ID = if(ROD_SPRING:50 == \"NO\", 0, d5:50:104)",
    "RP_SPRING_TOP:46:SUPPORT_PLT_ID = d0:50:103 - d1:50:103 - d20:50",
    "ROD_SPRING_TOP:46:SUPPORT_PLT_ID = d0:50:104 - d1:50:104 - d20:50",
    "ROD_X:46:SUPPORT_PLT_ID = ROD_AT_X:50",
    "ROD_Y:46:SUPPORT_PLT_ID = ROD_AT_Y:50",
    "ENDIF",
    "IF exists(\"RP_SPRING_BORE:46:CORE_ADDPLT1_ID\")",
    "RP_SPRING_BORE:46:CORE_ADDPLT1_ID = if(RP_SPRING:50 == \"NO\", 0, d5:50:103)",
    "ROD_SPRING_BORE:46:CORE_ADDPLT1_ID = if(ROD_SPRING:50 == \"NO\", 0, d5:50:104)",
    "RP_SPRING_TOP:46:CORE_ADDPLT1_ID = d0:50:103 - d1:50:103 - d20:50",
    "ROD_SPRING_TOP:46:CORE_ADDPLT1_ID = d0:50:104 - d1:50:104 - d20:50",
    "ROD_X:46:CORE_ADDPLT1_ID = ROD_AT_X:50",
    "ROD_Y:46:CORE_ADDPLT1_ID = ROD_AT_Y:50",
    "ENDIF",
    "RP_BORED_HOLE:50 = if(RP_SPRING:50 == \"NO\", 0, d5:50:103)",
    "ROD_BORED_HOLE:50 = if(ROD_SPRING:50 == \"NO\", 0, d5:50:104)",
    "RP_BORED_TOP:50 = d0:50:103 - d1:50:103 - d20:50",
    "ROD_BORED_TOP:50 = d0:50:104 - d1:50:104 - d20:50",
    "RP_ROOM_HOLE:50 = d5:50:103",
    "ROD_ROOM_HOLE:50 = d5:50:104",
    "IF exists(\"GP_REACH:46:SUPPORT_PLT_ID\") & exists(\"d8:48:GPIN1_ID\")",
    "GP_REACH:46:SUPPORT_PLT_ID = if(num(CENTER_SL1_ID:48, 0) < 1 & d0:48:GPIN1_ID == 0 & d141:48 + d142:48 + d8:48:GPIN1_ID <= d1:48, \"NO\", \"YES\")",
    "ENDIF",
    "d110 = d16:46:64 / 2",
    "d111 = -if(d273:46:64 > num(EYEBOLT_DIA:46:64, 12) / 2 + 2 & d273:46:64 < d15:46:64 - num(EYEBOLT_DIA:46:64, 12) / 2 - 2, d273:46:64, d15:46:64 / 2)"
  ]
}
