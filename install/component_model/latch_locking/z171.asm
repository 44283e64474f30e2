{
  "format": "tarnis-model 1",
  "name": "z171",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Latch_Locking"
    },
    {
      "name": "LATCH_L1",
      "type": "string",
      "value": "160"
    },
    {
      "name": "LATCH_L2",
      "type": "string",
      "value": "200"
    },
    {
      "name": "STROKE",
      "type": "string",
      "value": "40"
    },
    {
      "name": "TYPE",
      "type": "string",
      "value": "Z171_2"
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
      "name": "STROKE_PLANE",
      "items": [
        {
          "id": 10,
          "type": "surface",
          "name": "STROKE_PLANE",
          "surface": "plane",
          "origin": [
            0,
            0,
            40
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
      "name": "LATCH_HOUSING",
      "component": {
        "model": "latch_housing.prt",
        "constraints": [
          {
            "type": "align",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_FRONT",
            "comp_ref": "TOP",
            "offset_dimension": "d10"
          }
        ]
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "LATCH01",
      "component": {
        "model": "latch01.prt",
        "constraints": [
          {
            "type": "align",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT",
            "offset_dimension": "d13"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_FRONT",
            "comp_ref": "TOP",
            "offset_dimension": "d15"
          }
        ]
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "LATCH02",
      "component": {
        "model": "latch02.prt",
        "constraints": [
          {
            "type": "align",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT",
            "offset_dimension": "d14"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_FRONT",
            "comp_ref": "TOP",
            "offset_dimension": "d15"
          }
        ]
      }
    },
    {
      "id": 103,
      "type": "component",
      "name": "HOUSING_COVER",
      "component": {
        "model": "housing_cover.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d11"
          },
          {
            "type": "align",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_FRONT",
            "comp_ref": "TOP",
            "offset_dimension": "d10"
          }
        ]
      }
    },
    {
      "id": 104,
      "type": "component",
      "name": "SLIDE_LATCH",
      "component": {
        "model": "slide_latch.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d11"
          },
          {
            "type": "align",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_FRONT",
            "comp_ref": "TOP",
            "offset_dimension": "d12"
          }
        ]
      }
    },
    {
      "id": 105,
      "type": "component",
      "name": "LATCH_BLOCK01",
      "component": {
        "model": "latch_block01.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d16"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT",
            "offset_dimension": "d13"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_FRONT",
            "comp_ref": "TOP",
            "offset_dimension": "d18"
          }
        ]
      }
    },
    {
      "id": 106,
      "type": "component",
      "name": "LATCH_BLOCK02",
      "component": {
        "model": "latch_block02.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d17"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT",
            "offset_dimension": "d14"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_FRONT",
            "comp_ref": "TOP",
            "offset_dimension": "d19"
          }
        ]
      }
    },
    {
      "id": 107,
      "type": "component",
      "name": "DOWELPIN_D1",
      "component": {
        "model": "dowelpin_d1.prt",
        "placement": {
          "origin": [
            0,
            0,
            0
          ],
          "x": [
            0,
            0,
            1
          ],
          "y": [
            0,
            -1,
            0
          ],
          "z": [
            1,
            0,
            0
          ]
        },
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "TOP",
            "offset_dimension": "d20"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_FRONT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d24"
          },
          {
            "type": "mate_offset",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT",
            "offset_dimension": "d13"
          }
        ]
      }
    },
    {
      "id": 108,
      "type": "component",
      "name": "DOWELPIN_D2",
      "component": {
        "model": "dowelpin_d2.prt",
        "placement": {
          "origin": [
            0,
            0,
            0
          ],
          "x": [
            0,
            0,
            1
          ],
          "y": [
            0,
            -1,
            0
          ],
          "z": [
            1,
            0,
            0
          ]
        },
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "TOP",
            "offset_dimension": "d21"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_FRONT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d24"
          },
          {
            "type": "mate_offset",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT",
            "offset_dimension": "d14"
          }
        ]
      }
    },
    {
      "id": 109,
      "type": "component",
      "name": "SCREW_LATCH1",
      "component": {
        "model": "screw_latch1.prt",
        "placement": {
          "origin": [
            0,
            0,
            0
          ],
          "x": [
            0,
            0,
            1
          ],
          "y": [
            0,
            -1,
            0
          ],
          "z": [
            1,
            0,
            0
          ]
        },
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "TOP",
            "offset_dimension": "d22"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_FRONT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d25"
          },
          {
            "type": "mate_offset",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT",
            "offset_dimension": "d13"
          }
        ]
      }
    },
    {
      "id": 110,
      "type": "component",
      "name": "SCREW_LATCH2",
      "component": {
        "model": "screw_latch2.prt",
        "placement": {
          "origin": [
            0,
            0,
            0
          ],
          "x": [
            0,
            0,
            1
          ],
          "y": [
            0,
            -1,
            0
          ],
          "z": [
            1,
            0,
            0
          ]
        },
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "TOP",
            "offset_dimension": "d23"
          },
          {
            "type": "align_offset",
            "asm_ref": "ASM_FRONT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d25"
          },
          {
            "type": "mate_offset",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT",
            "offset_dimension": "d14"
          }
        ]
      }
    },
    {
      "id": 11,
      "type": "cut",
      "name": "FASTENER_HOLES",
      "intersect": {
        "parts": [
          101,
          102
        ],
        "descriptions": [
          "Screw",
          "Dowel_Pin"
        ]
      }
    }
  ],
  "dimensions": [
    {
      "id": 12,
      "symbol": "d0",
      "value": 40.0,
      "feature": 9
    },
    {
      "id": 13,
      "symbol": "d10",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 14,
      "symbol": "d11",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 15,
      "symbol": "d12",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 16,
      "symbol": "d13",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 17,
      "symbol": "d14",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 18,
      "symbol": "d15",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 19,
      "symbol": "d16",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 20,
      "symbol": "d17",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 21,
      "symbol": "d18",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 22,
      "symbol": "d19",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 23,
      "symbol": "d20",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 24,
      "symbol": "d21",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 25,
      "symbol": "d22",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 26,
      "symbol": "d23",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 27,
      "symbol": "d24",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 28,
      "symbol": "d25",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    }
  ],
  "relations": [
    "d10 = -5",
    "d11 = d2:100",
    "d12 = -5 - d0:100 / 2",
    "d13 = d1:100 / 2 + max(d6:101, d11:101) / 2 + 2",
    "d14 = -(d1:100 / 2 + max(d10:102, d25:102) / 2 + 2)",
    "d15 = 45",
    "d16 = d11:101",
    "d17 = d25:102",
    "d18 = -10 - d0:105 / 2",
    "d19 = -10 - d0:106 / 2",
    "d20 = d1:107 / 2",
    "d21 = d1:108 / 2",
    "d22 = min(d3:109 - 1.5 * d2:109, d11:101 - d0:109 - 1)",
    "d23 = min(d3:110 - 1.5 * d2:110, d25:102 - d0:110 - 1)",
    "d24 = 33",
    "d25 = 18"
  ]
}
