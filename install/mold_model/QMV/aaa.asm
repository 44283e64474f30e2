{
  "format": "tarnis-model 1",
  "name": "aaa",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Top_Assembly"
    },
    {
      "name": "PART_NAME",
      "type": "string",
      "value": "模具总装"
    },
    {
      "name": "PROJECT",
      "type": "string",
      "value": ""
    },
    {
      "name": "DESIGNER",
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
      "id": 46,
      "type": "component",
      "name": "CAVITY",
      "component": {
        "model": "cavity.asm"
      }
    },
    {
      "id": 47,
      "type": "component",
      "name": "CORE",
      "component": {
        "model": "core.asm"
      }
    },
    {
      "id": 48,
      "type": "component",
      "name": "SLIDER",
      "component": {
        "model": "slider.asm"
      }
    },
    {
      "id": 49,
      "type": "component",
      "name": "MOLD_COMP",
      "component": {
        "model": "mold_comp.asm"
      }
    },
    {
      "id": 100,
      "type": "component",
      "name": "REFERENCE_PART",
      "component": {
        "model": "reference_part.asm"
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "SAFETY_STRAP",
      "component": {
        "model": "safety_strap.asm",
        "placement": {
          "origin": [
            41.5,
            -150,
            0
          ],
          "x": [
            0,
            -1,
            0
          ],
          "y": [
            1,
            0,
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
            "asm_ref": "49:ADTM4",
            "comp_ref": "MOUNT"
          },
          {
            "type": "align",
            "asm_ref": "49:TOP",
            "comp_ref": "TOP"
          },
          {
            "type": "align_offset",
            "asm_ref": "49:FRONT",
            "comp_ref": "FRONT",
            "offset_dimension": "d110"
          }
        ]
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "INJECTOR_MACHINE",
      "component": {
        "model": "injector_machine.prt",
        "placement": {
          "origin": [
            0,
            0,
            81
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
            "type": "mate",
            "asm_ref": "46:CLAMP_FACE",
            "comp_ref": "PLATEN_FACE"
          },
          {
            "type": "align",
            "asm_ref": "46:side",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "46:front",
            "comp_ref": "TOP"
          }
        ]
      }
    },
    {
      "id": 103,
      "type": "component",
      "name": "WORKPIECE",
      "component": {
        "model": "workpiece.prt"
      }
    }
  ],
  "dimensions": [
    {
      "id": 9,
      "symbol": "d110",
      "value": 41.5,
      "feature": 1
    }
  ],
  "relations": [
    "PROJECT = PROJECT:102",
    "DESIGNER = DESIGNER:102",
    "d110 = if((2 * d0:49) < 160, 21.5, round((2 * d0:49) / 3) / 2)",
    "d10:101 = d12:46:41:50 + if(d3:46:41:50 == 0 & d11:46:41:50 / 2 - (d192:46:41:50 + d193:46:41:50) < 17 & d187:46:41:50 < d13:46:41:50, (d187:46:41:50 + d13:46:41:50) / 2, min(25, d13:46:41:50 / 2))",
    "d11:101 = -(d14:47:46:64 + if(d9:47:46:64 == 0 & d13:47:46:64 / 2 - (d266:47:46:64 + d267:47:46:64) < 17 & d261:47:46:64 < d15:47:46:64, (d261:47:46:64 + d15:47:46:64) / 2, min(25, d15:47:46:64 / 2)))",
    "d101:47 = num(H_EP:102, 115)",
    "d102:47 = num(H_BP:102, 165)",
    "d101:47:54 = num(H_EP:102, 115)",
    "d20:47:50 = num(H_EP:102, 115) - num(CLEARANCE_EP:102, 0) - num(THICKNESS_ERP:102, 15)",
    "d26:47:50 = num(THICKNESS_ERP:102, 15)",
    "d21:47:50 = num(H_BP:102, 165) - num(THICKNESS_BP:102, 25)",
    "d31:47:50 = num(H_SB:102, 60)",
    "d22:47:50 = d29:47:48",
    "d23:47:50 = d30:47:48",
    "d24:47:50 = d33:47:48",
    "d25:47:50 = d34:47:48",
    "d50:47:50 = d31:47:48",
    "d51:47:50 = d32:47:48",
    "d52:47:50 = d35:47:48",
    "d53:47:50 = d36:47:48",
    "d30:47:50 = d10:47:48",
    "RP_DIA:47:50 = num(DIA_RP:102, 15)",
    "RP_QTY:47:50 = num(QTY_RP:102, 4)",
    "GATE_TYPE:46 = MBTYPE:102"
  ]
}
