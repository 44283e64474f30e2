{
  "format": "tarnis-model 1",
  "name": "lockblock",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Lock_Block"
    },
    {
      "name": "TYP",
      "type": "string",
      "value": "YES"
    }
  ],
  "features": [
    {
      "id": 1,
      "type": "datum_plane",
      "name": "TOP",
      "items": [
        {
          "id": 2,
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
      "id": 3,
      "type": "datum_plane",
      "name": "SIDE",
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
            1,
            0
          ]
        }
      ]
    },
    {
      "id": 5,
      "type": "datum_point",
      "name": "APNT0",
      "items": [
        {
          "id": 6,
          "type": "point",
          "name": "APNT0",
          "origin": [
            0,
            0,
            0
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
      "name": "RIGHT",
      "items": [
        {
          "id": 10,
          "type": "surface",
          "name": "RIGHT",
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
      "id": 11,
      "type": "datum_quilt",
      "name": "CUT_QUILT",
      "items": [
        {
          "id": 12,
          "type": "quilt",
          "name": "CUT_QUILT"
        }
      ]
    },
    {
      "id": 41,
      "type": "component",
      "name": "LOCKBLOCK",
      "component": {
        "model": "lockblock.prt",
        "constraints": [
          {
            "type": "default"
          }
        ]
      }
    },
    {
      "id": 21,
      "type": "component",
      "name": "SCREW_LB",
      "component": {
        "model": "screw_lb.prt",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d60"
          },
          {
            "type": "align_offset",
            "asm_ref": "RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d62"
          },
          {
            "type": "mate_offset",
            "asm_ref": "SIDE",
            "comp_ref": "FRONT",
            "offset_dimension": "d63"
          }
        ]
      }
    },
    {
      "id": 22,
      "type": "component",
      "name": "SCREW_LB",
      "component": {
        "model": "screw_lb.prt",
        "when": "p18:41 > 1.5",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d60"
          },
          {
            "type": "align_offset",
            "asm_ref": "RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d64"
          },
          {
            "type": "mate_offset",
            "asm_ref": "SIDE",
            "comp_ref": "FRONT",
            "offset_dimension": "d65"
          }
        ]
      }
    },
    {
      "id": 23,
      "type": "component",
      "name": "SCREW_LB",
      "status": "program_suppressed",
      "component": {
        "model": "screw_lb.prt",
        "when": "p18:41 > 2.5",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d60"
          },
          {
            "type": "align_offset",
            "asm_ref": "RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d66"
          },
          {
            "type": "mate_offset",
            "asm_ref": "SIDE",
            "comp_ref": "FRONT",
            "offset_dimension": "d67"
          }
        ]
      }
    },
    {
      "id": 24,
      "type": "component",
      "name": "SCREW_LB",
      "status": "program_suppressed",
      "component": {
        "model": "screw_lb.prt",
        "when": "p18:41 > 3.5",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d60"
          },
          {
            "type": "align_offset",
            "asm_ref": "RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d68"
          },
          {
            "type": "mate_offset",
            "asm_ref": "SIDE",
            "comp_ref": "FRONT",
            "offset_dimension": "d69"
          }
        ]
      }
    }
  ],
  "dimensions": [
    {
      "id": 13,
      "symbol": "d60",
      "value": 21.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 14,
      "symbol": "d62",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 15,
      "symbol": "d63",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 16,
      "symbol": "d64",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 17,
      "symbol": "d65",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 18,
      "symbol": "d66",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 19,
      "symbol": "d67",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 20,
      "symbol": "d68",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 25,
      "symbol": "d69",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    }
  ],
  "relations": [
    "d60 = d5:41 - d6:41 - d3:21 + 2 * d2:21",
    "d91:41 = d5:41 - d3:21 + 2 * d2:21",
    "d62 = d4:41 - d15:41",
    "d63 = if(p18:41 > 1.5, d14:41 - d3:41 / 2 + 0 * d17:41, 0)",
    "d64 = d4:41 - d15:41",
    "d65 = if(p18:41 > 1.5, d14:41 - d3:41 / 2 + 1 * d17:41, 0)",
    "d66 = d4:41 - d15:41",
    "d67 = if(p18:41 > 1.5, d14:41 - d3:41 / 2 + 2 * d17:41, 0)",
    "d68 = d4:41 - d15:41",
    "d69 = if(p18:41 > 1.5, d14:41 - d3:41 / 2 + 3 * d17:41, 0)"
  ],
  "box": {
    "min": [
      0,
      -30,
      -10
    ],
    "max": [
      40,
      30,
      35
    ]
  }
}
