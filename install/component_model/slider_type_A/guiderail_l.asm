{
  "format": "tarnis-model 1",
  "name": "guiderail_l",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Guide_Rail"
    }
  ],
  "features": [
    {
      "id": 1,
      "type": "datum_plane",
      "name": "SIDE",
      "items": [
        {
          "id": 2,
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
      "id": 3,
      "type": "datum_plane",
      "name": "TOP",
      "items": [
        {
          "id": 4,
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
      "id": 5,
      "type": "datum_plane",
      "name": "FRONT",
      "items": [
        {
          "id": 6,
          "type": "surface",
          "name": "FRONT",
          "surface": "plane",
          "origin": [
            0,
            0,
            0
          ],
          "direction": [
            -1,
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
      "type": "datum_quilt",
      "name": "CUT_QUILT",
      "items": [
        {
          "id": 10,
          "type": "quilt",
          "name": "CUT_QUILT"
        }
      ]
    },
    {
      "id": 20,
      "type": "component",
      "name": "GUIDERAIL_L",
      "component": {
        "model": "guiderail_l.prt",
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
      "name": "SCREW_GRL",
      "component": {
        "model": "screw_grl.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d60"
          },
          {
            "type": "mate_offset",
            "asm_ref": "FRONT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d64"
          },
          {
            "type": "align_offset",
            "asm_ref": "SIDE",
            "comp_ref": "FRONT",
            "offset_dimension": "d65"
          }
        ]
      }
    },
    {
      "id": 22,
      "type": "component",
      "name": "DOWELPIN_GRL",
      "component": {
        "model": "dowelpin_grl.prt",
        "when": "d1:20 > 0.1",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "TOP",
            "offset": 0.0
          },
          {
            "type": "mate_offset",
            "asm_ref": "FRONT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d70"
          },
          {
            "type": "align_offset",
            "asm_ref": "SIDE",
            "comp_ref": "FRONT",
            "offset_dimension": "d71"
          }
        ]
      }
    },
    {
      "id": 23,
      "type": "component",
      "name": "SCREW_GRL",
      "component": {
        "model": "screw_grl.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d60"
          },
          {
            "type": "mate_offset",
            "asm_ref": "FRONT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d66"
          },
          {
            "type": "align_offset",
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
      "name": "SCREW_GRL",
      "status": "program_suppressed",
      "component": {
        "model": "screw_grl.prt",
        "when": "d0:20 > 0.25",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d60"
          },
          {
            "type": "mate_offset",
            "asm_ref": "FRONT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d68"
          },
          {
            "type": "align_offset",
            "asm_ref": "SIDE",
            "comp_ref": "FRONT",
            "offset_dimension": "d69"
          }
        ]
      }
    },
    {
      "id": 25,
      "type": "component",
      "name": "DOWELPIN_GRL",
      "component": {
        "model": "dowelpin_grl.prt",
        "when": "d1:20 > 0.1",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "TOP",
            "offset": 0.0
          },
          {
            "type": "mate_offset",
            "asm_ref": "FRONT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d72"
          },
          {
            "type": "align_offset",
            "asm_ref": "SIDE",
            "comp_ref": "FRONT",
            "offset_dimension": "d73"
          }
        ]
      }
    }
  ],
  "dimensions": [
    {
      "id": 11,
      "symbol": "d60",
      "value": -9.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 12,
      "symbol": "d64",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 13,
      "symbol": "d65",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 14,
      "symbol": "d66",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 15,
      "symbol": "d67",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 16,
      "symbol": "d68",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 17,
      "symbol": "d69",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 18,
      "symbol": "d70",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 19,
      "symbol": "d71",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 26,
      "symbol": "d72",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 27,
      "symbol": "d73",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    }
  ],
  "relations": [
    "d60 = -(d0:21 + 1)",
    "d45:20 = d2:21 + 1",
    "d46:20 = d4:21 + 1",
    "d47:20 = d0:21 + 1",
    "d64 = -(d13:20)",
    "d65 = d15:20",
    "d66 = -(d3:20 - d14:20)",
    "d67 = d16:20",
    "d68 = -(d3:20 / 2 + d22:20 - d13:20)",
    "d69 = d21:20",
    "d70 = -(d13:20 + d27:20)",
    "d71 = d28:20",
    "d72 = -(d3:20 - d14:20 - d31:20)",
    "d73 = d32:20"
  ],
  "box": {
    "min": [
      0,
      0,
      -20
    ],
    "max": [
      100,
      20,
      0
    ]
  }
}
