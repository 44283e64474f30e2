{
  "format": "tarnis-model 1",
  "name": "sprue_sys",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Sprue_System"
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
      "name": "front",
      "items": [
        {
          "id": 10,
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
      "id": 11,
      "type": "datum_plane",
      "name": "side",
      "items": [
        {
          "id": 12,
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
      "id": 13,
      "type": "datum_plane",
      "name": "MOUNT",
      "items": [
        {
          "id": 14,
          "type": "surface",
          "name": "MOUNT",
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
      "id": 100,
      "type": "component",
      "name": "LOCATING_RING",
      "component": {
        "model": "locating_ring.prt"
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "SCREW_LOC",
      "component": {
        "model": "screw_loc.prt",
        "placement": {
          "origin": [
            42.5,
            0,
            4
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
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset_dimension": "d9"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset_dimension": "d10"
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset_dimension": "d11"
          }
        ]
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "SPRUE_BUSH",
      "component": {
        "model": "sprue_bush.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset_dimension": "d32"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset": 0.0
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset": 0.0
          }
        ]
      }
    },
    {
      "id": 103,
      "type": "component",
      "name": "SCREW_SPRUE",
      "component": {
        "model": "screw_sprue.prt",
        "placement": {
          "origin": [
            0,
            12,
            -6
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
        "when": "round(p34:102) > 0",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset_dimension": "d22"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset_dimension": "d23"
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset_dimension": "d24"
          }
        ]
      }
    },
    {
      "id": 104,
      "type": "component",
      "name": "SCREW_LOC",
      "component": {
        "model": "screw_loc.prt",
        "placement": {
          "origin": [
            -42.5,
            0,
            4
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
        "when": "round(p37:100) > 1",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset_dimension": "d9"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset_dimension": "d12"
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset_dimension": "d13"
          }
        ]
      }
    },
    {
      "id": 105,
      "type": "component",
      "name": "SCREW_LOC",
      "component": {
        "model": "screw_loc.prt",
        "placement": {
          "origin": [
            42.5,
            0,
            4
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
        "when": "round(p37:100) > 2",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset_dimension": "d9"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset_dimension": "d14"
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset_dimension": "d15"
          }
        ]
      }
    },
    {
      "id": 106,
      "type": "component",
      "name": "SCREW_LOC",
      "component": {
        "model": "screw_loc.prt",
        "placement": {
          "origin": [
            -42.5,
            0,
            4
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
        "when": "round(p37:100) > 3",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset_dimension": "d9"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset_dimension": "d16"
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset_dimension": "d17"
          }
        ]
      }
    },
    {
      "id": 107,
      "type": "component",
      "name": "SCREW_LOC",
      "component": {
        "model": "screw_loc.prt",
        "placement": {
          "origin": [
            42.5,
            0,
            4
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
        "when": "round(p37:100) > 4",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset_dimension": "d9"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset_dimension": "d18"
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset_dimension": "d19"
          }
        ]
      }
    },
    {
      "id": 108,
      "type": "component",
      "name": "SCREW_LOC",
      "component": {
        "model": "screw_loc.prt",
        "placement": {
          "origin": [
            -42.5,
            0,
            4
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
        "when": "round(p37:100) > 5",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset_dimension": "d9"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset_dimension": "d20"
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset_dimension": "d21"
          }
        ]
      }
    },
    {
      "id": 109,
      "type": "component",
      "name": "SCREW_SPRUE",
      "component": {
        "model": "screw_sprue.prt",
        "placement": {
          "origin": [
            0,
            -12,
            -6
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
        "when": "round(p34:102) > 1",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset_dimension": "d22"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset_dimension": "d25"
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset_dimension": "d26"
          }
        ]
      }
    },
    {
      "id": 110,
      "type": "component",
      "name": "SCREW_SPRUE",
      "component": {
        "model": "screw_sprue.prt",
        "placement": {
          "origin": [
            0,
            12,
            -6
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
        "when": "round(p34:102) > 2",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset_dimension": "d22"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset_dimension": "d27"
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset_dimension": "d28"
          }
        ]
      }
    },
    {
      "id": 111,
      "type": "component",
      "name": "SCREW_SPRUE",
      "component": {
        "model": "screw_sprue.prt",
        "placement": {
          "origin": [
            0,
            -12,
            -6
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
        "when": "round(p34:102) > 3",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset_dimension": "d22"
          },
          {
            "type": "align_offset",
            "asm_ref": "side",
            "comp_ref": "RIGHT",
            "offset_dimension": "d29"
          },
          {
            "type": "align_offset",
            "asm_ref": "front",
            "comp_ref": "FRONT",
            "offset_dimension": "d30"
          }
        ]
      }
    }
  ],
  "dimensions": [
    {
      "id": 15,
      "symbol": "d9",
      "value": 4.0,
      "feature": 13
    },
    {
      "id": 16,
      "symbol": "d10",
      "value": 42.5,
      "feature": 13
    },
    {
      "id": 17,
      "symbol": "d11",
      "value": 0.0,
      "feature": 13
    },
    {
      "id": 18,
      "symbol": "d12",
      "value": -42.5,
      "feature": 13
    },
    {
      "id": 19,
      "symbol": "d13",
      "value": 0.0,
      "feature": 13
    },
    {
      "id": 20,
      "symbol": "d14",
      "value": 42.5,
      "feature": 13
    },
    {
      "id": 21,
      "symbol": "d15",
      "value": 0.0,
      "feature": 13
    },
    {
      "id": 22,
      "symbol": "d16",
      "value": -42.5,
      "feature": 13
    },
    {
      "id": 23,
      "symbol": "d17",
      "value": 0.0,
      "feature": 13
    },
    {
      "id": 24,
      "symbol": "d18",
      "value": 42.5,
      "feature": 13
    },
    {
      "id": 25,
      "symbol": "d19",
      "value": 0.0,
      "feature": 13
    },
    {
      "id": 26,
      "symbol": "d20",
      "value": -42.5,
      "feature": 13
    },
    {
      "id": 27,
      "symbol": "d21",
      "value": 0.0,
      "feature": 13
    },
    {
      "id": 28,
      "symbol": "d22",
      "value": -6.0,
      "feature": 13
    },
    {
      "id": 29,
      "symbol": "d23",
      "value": 0.0,
      "feature": 13
    },
    {
      "id": 30,
      "symbol": "d24",
      "value": 12.0,
      "feature": 13
    },
    {
      "id": 31,
      "symbol": "d25",
      "value": -0.0,
      "feature": 13
    },
    {
      "id": 32,
      "symbol": "d26",
      "value": -12.0,
      "feature": 13
    },
    {
      "id": 33,
      "symbol": "d27",
      "value": 0.0,
      "feature": 13
    },
    {
      "id": 34,
      "symbol": "d28",
      "value": 12.0,
      "feature": 13
    },
    {
      "id": 35,
      "symbol": "d29",
      "value": -0.0,
      "feature": 13
    },
    {
      "id": 36,
      "symbol": "d30",
      "value": -12.0,
      "feature": 13
    },
    {
      "id": 37,
      "symbol": "d31",
      "value": 0.0,
      "feature": 13
    },
    {
      "id": 38,
      "symbol": "d32",
      "value": 0.0,
      "feature": 13
    }
  ],
  "relations": [
    "d9 = d7:100 - d8:100 - d1:101",
    "d10 = d26:100 * cos(0 * 360 / max(round(p37:100), 1))",
    "d11 = d26:100 * sin(0 * 360 / max(round(p37:100), 1))",
    "d12 = d26:100 * cos(1 * 360 / max(round(p37:100), 1))",
    "d13 = d26:100 * sin(1 * 360 / max(round(p37:100), 1))",
    "d14 = d26:100 * cos(2 * 360 / max(round(p37:100), 1))",
    "d15 = d26:100 * sin(2 * 360 / max(round(p37:100), 1))",
    "d16 = d26:100 * cos(3 * 360 / max(round(p37:100), 1))",
    "d17 = d26:100 * sin(3 * 360 / max(round(p37:100), 1))",
    "d18 = d26:100 * cos(4 * 360 / max(round(p37:100), 1))",
    "d19 = d26:100 * sin(4 * 360 / max(round(p37:100), 1))",
    "d20 = d26:100 * cos(5 * 360 / max(round(p37:100), 1))",
    "d21 = d26:100 * sin(5 * 360 / max(round(p37:100), 1))",
    "d22 = -d31 - d1:103",
    "d23 = d23:102 * cos(90 + 0 * 360 / max(round(p34:102), 1))",
    "d24 = d23:102 * sin(90 + 0 * 360 / max(round(p34:102), 1))",
    "d25 = d23:102 * cos(90 + 1 * 360 / max(round(p34:102), 1))",
    "d26 = d23:102 * sin(90 + 1 * 360 / max(round(p34:102), 1))",
    "d27 = d23:102 * cos(90 + 2 * 360 / max(round(p34:102), 1))",
    "d28 = d23:102 * sin(90 + 2 * 360 / max(round(p34:102), 1))",
    "d29 = d23:102 * cos(90 + 3 * 360 / max(round(p34:102), 1))",
    "d30 = d23:102 * sin(90 + 3 * 360 / max(round(p34:102), 1))",
    "d31 = if(d8:100 > 0 & max(d5:102, if(d17:102 > 0, d16:102, 0)) > d6:100, d8:100, 0)",
    "d32 = -d31"
  ]
}
