{
  "format": "tarnis-model 1",
  "name": "agp_holder",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "AGP_Holder"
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
      "type": "datum_point",
      "name": "APNT0",
      "items": [
        {
          "id": 4,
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
            0,
            -1,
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
      "id": 20,
      "type": "component",
      "name": "AGP_HOLDER",
      "component": {
        "model": "agp_holder.prt",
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
      "name": "SCREW_AGPH",
      "component": {
        "model": "screw_agph.prt",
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
            "offset_dimension": "d61"
          },
          {
            "type": "align_offset",
            "asm_ref": "FRONT",
            "comp_ref": "FRONT",
            "offset_dimension": "d62"
          }
        ]
      }
    },
    {
      "id": 22,
      "type": "component",
      "name": "SCREW_AGPH",
      "component": {
        "model": "screw_agph.prt",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d63"
          },
          {
            "type": "align_offset",
            "asm_ref": "RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d64"
          },
          {
            "type": "align_offset",
            "asm_ref": "FRONT",
            "comp_ref": "FRONT",
            "offset_dimension": "d65"
          }
        ]
      }
    },
    {
      "id": 23,
      "type": "component",
      "name": "SCREW_AGPH1",
      "status": "program_suppressed",
      "component": {
        "model": "screw_agph1.prt",
        "when": "d1:20 > 0.25",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d66"
          },
          {
            "type": "align_offset",
            "asm_ref": "RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d67"
          },
          {
            "type": "align_offset",
            "asm_ref": "FRONT",
            "comp_ref": "FRONT",
            "offset_dimension": "d68"
          }
        ]
      }
    },
    {
      "id": 24,
      "type": "component",
      "name": "SCREW_AGPH1",
      "status": "program_suppressed",
      "component": {
        "model": "screw_agph1.prt",
        "when": "d1:20 > 0.25",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d69"
          },
          {
            "type": "align_offset",
            "asm_ref": "RIGHT",
            "comp_ref": "RIGHT",
            "offset_dimension": "d70"
          },
          {
            "type": "align_offset",
            "asm_ref": "FRONT",
            "comp_ref": "FRONT",
            "offset_dimension": "d71"
          }
        ]
      }
    }
  ],
  "dimensions": [
    {
      "id": 13,
      "symbol": "d60",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 14,
      "symbol": "d61",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 15,
      "symbol": "d62",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 16,
      "symbol": "d63",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 17,
      "symbol": "d64",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 18,
      "symbol": "d65",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 19,
      "symbol": "d66",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 25,
      "symbol": "d67",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 26,
      "symbol": "d68",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 27,
      "symbol": "d69",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 28,
      "symbol": "d70",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    },
    {
      "id": 29,
      "symbol": "d71",
      "value": 0.0,
      "feature": 11,
      "reldriven": true
    }
  ],
  "relations": [
    "d60 = d0:21 + 1",
    "d61 = d3:20 / 2 - d30:20",
    "d62 = -(-d31:20)",
    "d63 = d0:22 + 1",
    "d64 = d32:20 - d3:20 / 2",
    "d65 = -(d33:20)",
    "d66 = d0:23 + 1",
    "d67 = d3:20 / 2 - d43:20",
    "d68 = -(d44:20)",
    "d69 = d0:24 + 1",
    "d70 = d41:20 - d3:20 / 2",
    "d71 = -(-d42:20)"
  ],
  "box": {
    "min": [
      -25,
      -20,
      0
    ],
    "max": [
      25,
      20,
      30
    ]
  }
}
