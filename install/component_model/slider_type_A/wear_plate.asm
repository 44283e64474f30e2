{
  "format": "tarnis-model 1",
  "name": "wear_plate",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Wear Plate"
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
            1,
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
      "name": "WEAR_PLATE",
      "component": {
        "model": "wear_plate.prt",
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
      "name": "SCREW",
      "component": {
        "model": "screw.prt",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d60"
          },
          {
            "type": "align_offset",
            "asm_ref": "SIDE",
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
      "name": "SCREW",
      "component": {
        "model": "screw.prt",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d63"
          },
          {
            "type": "align_offset",
            "asm_ref": "SIDE",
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
      "name": "SCREW",
      "component": {
        "model": "screw.prt",
        "when": "round(d0:20 * 10) > 2.5",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d66"
          },
          {
            "type": "align_offset",
            "asm_ref": "SIDE",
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
      "name": "SCREW",
      "component": {
        "model": "screw.prt",
        "when": "round(d0:20 * 10) > 2.5",
        "constraints": [
          {
            "type": "mate_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d69"
          },
          {
            "type": "align_offset",
            "asm_ref": "SIDE",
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
    },
    {
      "id": 11,
      "type": "datum_axis",
      "name": "PLATE_AXIS",
      "items": [
        {
          "id": 12,
          "type": "axis",
          "name": "PLATE_AXIS",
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
    }
  ],
  "dimensions": [
    {
      "id": 13,
      "symbol": "d60",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 14,
      "symbol": "d61",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 15,
      "symbol": "d62",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 16,
      "symbol": "d63",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 17,
      "symbol": "d64",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 18,
      "symbol": "d65",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 19,
      "symbol": "d66",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 25,
      "symbol": "d67",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 26,
      "symbol": "d68",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 27,
      "symbol": "d69",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 28,
      "symbol": "d70",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 29,
      "symbol": "d71",
      "value": 0.0,
      "feature": 9,
      "reldriven": true
    },
    {
      "id": 30,
      "symbol": "d50",
      "value": 0.0,
      "feature": 11,
      "kind": "angular",
      "drives": {
        "turn": [],
        "components": [
          20,
          21,
          22,
          23,
          24
        ],
        "about": "PLATE_AXIS"
      },
      "reldriven": true
    }
  ],
  "relations": [
    "d60 = -(d1:20 - (d14:20 - d0:21))",
    "d61 = d4:20 / 2 - d16:20",
    "d62 = -(d3:20 / 2 - d17:20)",
    "d63 = -(d1:20 - (d14:20 - d0:22))",
    "d64 = d32:20 - d4:20 / 2",
    "d65 = -(d33:20 - d3:20 / 2)",
    "d66 = -(d1:20 - (d14:20 - d0:23))",
    "d67 = d23:20 - d4:20 / 2",
    "d68 = -(d3:20 / 2 - d22:20)",
    "d69 = -(d1:20 - (d14:20 - d0:24))",
    "d70 = d4:20 / 2 - d28:20",
    "d71 = -(d27:20 - d3:20 / 2)",
    "d50 = if(d2:20 > 1, 0, 90)"
  ],
  "box": {
    "min": [
      -30,
      -20,
      -5
    ],
    "max": [
      30,
      20,
      0
    ]
  }
}
