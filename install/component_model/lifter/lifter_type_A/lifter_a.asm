{
  "format": "tarnis-model 1",
  "name": "lifter_a",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "lifter_a"
    },
    {
      "name": "LIFTER_INDEX",
      "type": "string",
      "value": "0"
    },
    {
      "name": "INTEGER_GB",
      "type": "string",
      "value": "NO"
    },
    {
      "name": "EJECTOR_STROKE",
      "type": "string",
      "value": "20"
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
      "name": "ADTM3",
      "items": [
        {
          "id": 12,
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
      "id": 13,
      "type": "datum_plane",
      "name": "ADTM4",
      "items": [
        {
          "id": 14,
          "type": "surface",
          "name": "ADTM4",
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
      "id": 15,
      "type": "datum_quilt",
      "name": "CUT_QUILT1",
      "items": [
        {
          "id": 16,
          "type": "quilt",
          "name": "CUT_QUILT1",
          "outline": {
            "components": [
              100,
              102,
              103,
              105
            ],
            "clearance": 0.5,
            "tight": [
              105
            ]
          }
        }
      ]
    },
    {
      "id": 17,
      "type": "datum_quilt",
      "name": "CUT_QUILT2",
      "items": [
        {
          "id": 18,
          "type": "quilt",
          "name": "CUT_QUILT2",
          "outline": {
            "components": [
              101,
              104,
              100
            ]
          }
        }
      ]
    },
    {
      "id": 19,
      "type": "csys",
      "name": "LIFTER_CSYS",
      "items": [
        {
          "id": 20,
          "type": "csys",
          "name": "LIFTER_CSYS",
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
      "id": 100,
      "type": "component",
      "name": "LIFTER_A",
      "component": {
        "model": "lifter_a.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d20"
          },
          {
            "type": "align",
            "asm_ref": "ADTM3",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "ADTM4",
            "comp_ref": "FRONT"
          }
        ]
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "LIFTER_T_BLOCK",
      "component": {
        "model": "Lifter_T_Block.prt",
        "constraints": [
          {
            "type": "default"
          }
        ]
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "LIFTER_GB_1",
      "component": {
        "model": "Lifter_GB_1.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d29"
          },
          {
            "type": "align_offset",
            "asm_ref": "ADTM3",
            "comp_ref": "RIGHT",
            "offset_dimension": "d23"
          },
          {
            "type": "align_offset",
            "asm_ref": "ADTM4",
            "comp_ref": "FRONT",
            "offset_dimension": "d24"
          }
        ]
      }
    },
    {
      "id": 103,
      "type": "component",
      "name": "LIFTER_GB_2",
      "component": {
        "model": "Lifter_GB_2.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d29"
          },
          {
            "type": "align_offset",
            "asm_ref": "ADTM3",
            "comp_ref": "RIGHT",
            "offset_dimension": "d23"
          },
          {
            "type": "align_offset",
            "asm_ref": "ADTM4",
            "comp_ref": "FRONT",
            "offset_dimension": "d25"
          }
        ]
      }
    },
    {
      "id": 104,
      "type": "component",
      "name": "SCREW_TB",
      "component": {
        "model": "Screw_TB.prt",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d26"
          },
          {
            "type": "align",
            "asm_ref": "ADTM3",
            "comp_ref": "RIGHT"
          },
          {
            "type": "mate",
            "asm_ref": "ADTM4",
            "comp_ref": "FRONT"
          }
        ]
      }
    },
    {
      "id": 105,
      "type": "component",
      "name": "SCREW_GB",
      "component": {
        "model": "Screw_GB.prt",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d27"
          },
          {
            "type": "align_offset",
            "asm_ref": "ADTM3",
            "comp_ref": "RIGHT",
            "offset_dimension": "d23"
          },
          {
            "type": "mate_offset",
            "asm_ref": "ADTM4",
            "comp_ref": "FRONT",
            "offset_dimension": "d28"
          }
        ]
      }
    },
    {
      "id": 21,
      "type": "datum_axis",
      "name": "BODY_AXIS",
      "items": [
        {
          "id": 22,
          "type": "axis",
          "name": "BODY_AXIS",
          "origin": [
            0,
            0,
            24.5
          ],
          "direction": [
            0,
            -1,
            0
          ]
        }
      ]
    }
  ],
  "dimensions": [
    {
      "id": 23,
      "symbol": "d0",
      "value": 55.0,
      "feature": 19
    },
    {
      "id": 24,
      "symbol": "d1",
      "value": 30.0,
      "feature": 19
    },
    {
      "id": 25,
      "symbol": "d3",
      "value": 15.0,
      "feature": 19
    },
    {
      "id": 26,
      "symbol": "d4",
      "value": 11.0,
      "feature": 19
    },
    {
      "id": 27,
      "symbol": "d20",
      "value": 24.5,
      "feature": 19,
      "drives": {
        "datum": "BODY_AXIS",
        "along": "+z"
      }
    },
    {
      "id": 28,
      "symbol": "d21",
      "value": 5.0,
      "feature": 19,
      "kind": "angular",
      "drives": {
        "components": [
          100
        ],
        "about": "BODY_AXIS"
      }
    },
    {
      "id": 29,
      "symbol": "d22",
      "value": 40.0,
      "feature": 19
    },
    {
      "id": 30,
      "symbol": "d23",
      "value": -1.14,
      "feature": 19
    },
    {
      "id": 31,
      "symbol": "d24",
      "value": 8.0,
      "feature": 19
    },
    {
      "id": 32,
      "symbol": "d25",
      "value": -8.0,
      "feature": 19
    },
    {
      "id": 33,
      "symbol": "d26",
      "value": -6.0,
      "feature": 19
    },
    {
      "id": 34,
      "symbol": "d27",
      "value": 31.0,
      "feature": 19
    },
    {
      "id": 35,
      "symbol": "d28",
      "value": 23.0,
      "feature": 19
    },
    {
      "id": 36,
      "symbol": "d29",
      "value": 50.0,
      "feature": 19
    }
  ],
  "relations": [
    "d20 = d2:101 - d41:101 + d1:100 / 2 * sin(d0:100)",
    "d21 = d0:100",
    "d22 = d0",
    "d29 = max(d22, d2:101 + d1:102)",
    "d23 = -(d29 - d1:102 / 2 - d20) * tan(d0:100)",
    "d24 = d2:100 / 2",
    "d25 = -d2:100 / 2",
    "d26 = -d4",
    "d27 = d29 - d1:102 + d0:105",
    "d28 = d2:100 / 2 + d3:102 / 2",
    "d40:101 = d2:100",
    "d41:101 = max(min(d8:101, d2:101 - d24:101 - 1), min(d1:100 / 2 * sin(d0:100) + 0.5, max(d2:101 - (d31:104 - d4) - 0.1 + max(d1:100 - d0:104, 0) / 2 * sin(d0:100), d1:100 / 2 * sin(d0:100))))",
    "d30:100 = (d0 + d1 - d20) / cos(d0:100)",
    "d30:103 = d2:102"
  ],
  "box": {
    "min": [
      -30,
      -25,
      -40
    ],
    "max": [
      30,
      25,
      100
    ]
  }
}
