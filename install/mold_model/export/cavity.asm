{
  "format": "tarnis-model 1",
  "name": "cavity",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "CAVITY"
    },
    {
      "name": "INSULATED_PLT",
      "type": "string",
      "value": "NO"
    },
    {
      "name": "GATE_TYPE",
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
      "id": 41,
      "type": "component",
      "name": "CAVITY_PLATE",
      "component": {
        "model": "cavity_plate.asm"
      }
    },
    {
      "id": 42,
      "type": "component",
      "name": "CAVITY_COMP",
      "component": {
        "model": "cavity_comp.asm"
      }
    },
    {
      "id": 13,
      "type": "datum_plane",
      "name": "MOLD_TOP",
      "items": [
        {
          "id": 14,
          "type": "surface",
          "name": "MOLD_TOP",
          "surface": "plane",
          "origin": [
            0,
            0,
            75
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
      "id": 43,
      "type": "component",
      "name": "SPRUE_SYS",
      "component": {
        "model": "sprue_sys.asm",
        "placement": {
          "origin": [
            0,
            0,
            75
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
            "asm_ref": "MOLD_TOP",
            "comp_ref": "MOUNT"
          },
          {
            "type": "align",
            "asm_ref": "front",
            "comp_ref": "front"
          },
          {
            "type": "align",
            "asm_ref": "side",
            "comp_ref": "side"
          }
        ]
      }
    },
    {
      "id": 44,
      "type": "component",
      "name": "CAV_SCREW",
      "component": {
        "model": "cav_screw.asm"
      }
    },
    {
      "id": 100,
      "type": "component",
      "name": "CAVITY_INSERT",
      "component": {
        "model": "cavity_insert.asm"
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "CAV_COOL_CURVE",
      "component": {
        "model": "cav_cool_curve.prt"
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "INSULATED_PLT",
      "component": {
        "model": "insulated_plt.prt",
        "placement": {
          "origin": [
            0,
            0,
            75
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
            "asm_ref": "MOLD_TOP",
            "comp_ref": "TOP"
          },
          {
            "type": "align",
            "asm_ref": "front",
            "comp_ref": "FRONT"
          },
          {
            "type": "align",
            "asm_ref": "side",
            "comp_ref": "RIGHT"
          }
        ],
        "when": "INSULATED_PLT == \"YES\""
      }
    },
    {
      "id": 15,
      "type": "datum_plane",
      "name": "CLAMP_FACE",
      "items": [
        {
          "id": 16,
          "type": "surface",
          "name": "CLAMP_FACE",
          "surface": "plane",
          "origin": [
            0,
            0,
            81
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
      "id": 103,
      "type": "component",
      "name": "EYEBLOT_CV",
      "component": {
        "model": "eyeblot_cv.prt",
        "placement": {
          "origin": [
            125,
            0,
            25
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
            "asm_ref": "41/50:RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d110"
          },
          {
            "type": "align",
            "asm_ref": "41/50:FRONT",
            "comp_ref": "FRONT"
          },
          {
            "type": "mate_offset",
            "asm_ref": "41/50:TOP",
            "comp_ref": "TOP",
            "offset_dimension": "d111"
          }
        ]
      }
    }
  ],
  "dimensions": [
    {
      "id": 17,
      "symbol": "d0",
      "value": 75.0,
      "feature": 13,
      "drives": {
        "datum": "MOLD_TOP",
        "along": "+z"
      }
    },
    {
      "id": 18,
      "symbol": "d120",
      "value": 81.0,
      "feature": 15,
      "drives": {
        "datum": "CLAMP_FACE",
        "along": "+z"
      }
    },
    {
      "id": 19,
      "symbol": "d110",
      "value": 125.0,
      "feature": 11
    },
    {
      "id": 20,
      "symbol": "d111",
      "value": -25.0,
      "feature": 11
    }
  ],
  "relations": [
    "d0 = d3:41 * 1000",
    "d1:102 = d5:43:100",
    "d2:102 = d14:41:50",
    "d4:102 = d11:41:50",
    "IF GATE_TYPE == \"细水口\" | GATE_TYPE == \"简化型细水口\"",
    "IF exists(\"d12:41:RSP_ID\")",
    "DEFAULT d6:43:102 = d0 - d31:43 - d12:41:RSP_ID",
    "ELSE",
    "DEFAULT d6:43:102 = d0 - d31:43 - d12:41:TOP_PLT_ID",
    "ENDIF",
    "ELSE",
    "DEFAULT d6:43:102 = min(55, d0 - d31:43)",
    "ENDIF",
    "SPRUE_BUSH_D:41:50 = d4:43:102",
    "SPRUE_BUSH_HEAD:41:50 = d5:43:102",
    "SPRUE_BUSH_H:41:50 = d7:43:102",
    "SPRUE_BUSH_D1:41:50 = d16:43:102",
    "SPRUE_BUSH_H1:41:50 = d17:43:102",
    "SPRUE_SCREWS:41:50 = p34:43:102",
    "SPRUE_SCREW_PITCH_R:41:50 = d23:43:102",
    "SPRUE_RING_DIA:41:50 = d5:43:100",
    "SPRUE_RING_T:41:50 = d7:43:100",
    "SPRUE_RING_T1:41:50 = d8:43:100",
    "SPRUE_RING_SCREWS:41:50 = p37:43:100",
    "SPRUE_RING_PITCH_R:41:50 = d26:43:100",
    "SPRUE_RING_SCREW:41:50 = d1:43:101",
    "SPRUE_RING_SCREW_L:41:50 = d3:43:101",
    "SPRUE_SCREW:41:50 = d1:43:103",
    "SPRUE_SCREW_L:41:50 = d2:43:103",
    "SPRUE_BUSH_SINK:41:50 = d31:43",
    "IF exists(\"SPRUE_BUSH_D:41:TOP_PLT_ID\")",
    "SPRUE_SCREW_PAST:41:50 = max(d31:43 + d1:43:103 + d2:43:103 - d13:41:TOP_PLT_ID, 0)",
    "SPRUE_BUSH_D:41:TOP_PLT_ID = d4:43:102",
    "SPRUE_BUSH_HEAD:41:TOP_PLT_ID = d5:43:102",
    "SPRUE_BUSH_H:41:TOP_PLT_ID = d7:43:102",
    "SPRUE_BUSH_D1:41:TOP_PLT_ID = d16:43:102",
    "SPRUE_BUSH_H1:41:TOP_PLT_ID = d17:43:102",
    "SPRUE_SCREWS:41:TOP_PLT_ID = p34:43:102",
    "SPRUE_SCREW_PITCH_R:41:TOP_PLT_ID = d23:43:102",
    "SPRUE_RING_DIA:41:TOP_PLT_ID = d5:43:100",
    "SPRUE_RING_T:41:TOP_PLT_ID = d7:43:100",
    "SPRUE_RING_T1:41:TOP_PLT_ID = d8:43:100",
    "SPRUE_RING_SCREWS:41:TOP_PLT_ID = p37:43:100",
    "SPRUE_RING_PITCH_R:41:TOP_PLT_ID = d26:43:100",
    "SPRUE_RING_SCREW:41:TOP_PLT_ID = d1:43:101",
    "SPRUE_RING_SCREW_L:41:TOP_PLT_ID = d3:43:101",
    "SPRUE_SCREW:41:TOP_PLT_ID = d1:43:103",
    "SPRUE_SCREW_L:41:TOP_PLT_ID = d2:43:103",
    "SPRUE_BUSH_SINK:41:TOP_PLT_ID = d31:43",
    "SPRUE_SCREW_PAST:41:TOP_PLT_ID = max(d31:43 + d1:43:103 + d2:43:103 - d13:41:TOP_PLT_ID, 0)",
    "ENDIF",
    "IF exists(\"SPRUE_BUSH_D:41:RSP_ID\")",
    "SPRUE_BUSH_D:41:RSP_ID = d4:43:102",
    "ENDIF",
    "IF exists(\"SPRUE_BUSH_D:41:CAV_ADDPLT1_ID\")",
    "SPRUE_BUSH_D:41:CAV_ADDPLT1_ID = d4:43:102",
    "ENDIF",
    "IF exists(\"SPRUE_BUSH_D:41:CAV_ADDPLT2_ID\")",
    "SPRUE_BUSH_D:41:CAV_ADDPLT2_ID = d4:43:102",
    "ENDIF",
    "SPRUE_PAST:41:50 = max(d12:41:50 + d13:41:50 - (d0 - d31:43 - d6:43:102), 0)",
    "IF exists(\"SPRUE_PAST:41:CAV_ADDPLT1_ID\")",
    "SPRUE_PAST:41:CAV_ADDPLT1_ID = max(d12:41:CAV_ADDPLT1_ID + d13:41:CAV_ADDPLT1_ID - (d0 - d31:43 - d6:43:102), 0)",
    "ENDIF",
    "IF exists(\"SLEEVE_REACH:41:RSP_ID\") & exists(\"d2:42:CENTER_SL1_ID\")",
    "SLEEVE_REACH:41:RSP_ID = if(d3:42 - d2:42:CENTER_SL1_ID < d12:41:RSP_ID + d13:41:RSP_ID - 0.01, \"YES\", \"NO\")",
    "ENDIF",
    "IF exists(\"SLEEVE_REACH:41:CAV_ADDPLT1_ID\") & exists(\"d2:42:CENTER_SL1_ID\")",
    "SLEEVE_REACH:41:CAV_ADDPLT1_ID = if(d3:42 - d2:42:CENTER_SL1_ID < d12:41:CAV_ADDPLT1_ID + d13:41:CAV_ADDPLT1_ID - 0.01, \"YES\", \"NO\")",
    "ENDIF",
    "d88:42 = d12:41:50",
    "IF exists(\"d3:42:SPBUSH1_ID\")",
    "SP_SEAT_NEED:41:50 = if(d1:42:SPBUSH1_ID == 180, d0:42 - d3:42:SPBUSH1_ID + d5:42:SPBUSH1_ID - d12:41:50, d12:41:50 + d13:41:50 - d0:42 - d3:42:SPBUSH1_ID + d5:42:SPBUSH1_ID)",
    "ELSE",
    "SP_SEAT_NEED:41:50 = 0",
    "ENDIF",
    "d120 = d0 + if(INSULATED_PLT == \"YES\", d0:102, 0)",
    "d110 = d14:41:50 / 2",
    "d111 = -if(d199:41:50 > num(EYEBOLT_DIA:41:50, 12) / 2 + 2 & d199:41:50 < d13:41:50 - num(EYEBOLT_DIA:41:50, 12) / 2 - 2, d199:41:50, d13:41:50 / 2)"
  ]
}
