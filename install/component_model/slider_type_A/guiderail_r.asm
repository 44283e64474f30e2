{
  "format": "tarnis-model 1",
  "name": "guiderail_r",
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
      "name": "FRONT",
      "items": [
        {
          "id": 2,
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
      "name": "SIDE",
      "items": [
        {
          "id": 6,
          "type": "surface",
          "name": "SIDE",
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
      "name": "GUIDERAIL_R",
      "component": {
        "model": "guiderail_r.prt",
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
      "name": "SCREW_GRR",
      "component": {
        "model": "screw_grr.prt",
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "DTM1",
            "offset_dimension": "d60"
          },
          {
            "type": "mate_offset",
            "asm_ref": "SIDE",
            "comp_ref": "RIGHT",
            "offset": -15.0
          },
          {
            "type": "mate_offset",
            "asm_ref": "FRONT",
            "comp_ref": "FRONT",
            "offset": 10.0
          }
        ]
      }
    },
    {
      "id": 22,
      "type": "component",
      "name": "DOWELPIN_GRR",
      "component": {
        "model": "dowelpin_grr.prt",
        "placement": {
          "origin": [
            30,
            -10,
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
          ],
          "z": [
            0,
            0,
            1
          ]
        }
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
    }
  ],
  "relations": [
    "d60 = -(d0:21 + 1)",
    "d45:20 = d2:21 + 1",
    "d46:20 = d4:21 + 1",
    "d47:20 = d0:21 + 1"
  ],
  "box": {
    "min": [
      0,
      -20,
      -20
    ],
    "max": [
      100,
      0,
      0
    ]
  }
}
