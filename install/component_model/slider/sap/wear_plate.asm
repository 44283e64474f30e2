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
      "name": "FLAT_SCREW",
      "component": {
        "model": "flat_screw.prt",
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
      "name": "FLAT_SCREW",
      "component": {
        "model": "flat_screw.prt",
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
      "id": 11,
      "type": "datum_quilt",
      "name": "SCREW_QUILT",
      "items": [
        {
          "id": 12,
          "type": "quilt",
          "name": "SCREW_QUILT",
          "outline": {
            "components": [
              21,
              22
            ]
          }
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
    }
  ],
  "relations": [
    "d60 = -(d1:20 - (0))",
    "d61 = 1 * (d4:20 / 2 - d17:20)",
    "d62 = -1 * (d3:20 / 2 - d16:20)",
    "d63 = -(d1:20 - (0))",
    "d64 = -1 * (d4:20 / 2 - d17:20)",
    "d65 = 1 * (d3:20 / 2 - d16:20)"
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
