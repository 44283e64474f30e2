{
  "format": "tarnis-model 1",
  "name": "wedge_w",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Wedge_Assembly"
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
      "name": "WEDGE",
      "component": {
        "model": "wedge.prt"
      }
    },
    {
      "id": 42,
      "type": "component",
      "name": "SCREW",
      "component": {
        "model": "screw.prt",
        "placement": {
          "origin": [
            10,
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
            -1,
            0
          ],
          "z": [
            0,
            0,
            -1
          ]
        },
        "constraints": [
          {
            "type": "mate",
            "asm_ref": "41:FACE",
            "comp_ref": "DTM1"
          },
          {
            "type": "align",
            "asm_ref": "41:SCREW_AXIS",
            "comp_ref": "A_1"
          }
        ]
      }
    },
    {
      "id": 43,
      "type": "component",
      "name": "SPRING_WASHER",
      "component": {
        "model": "spring_washer.prt",
        "placement": {
          "origin": [
            10,
            0,
            8
          ],
          "x": [
            1,
            0,
            0
          ],
          "y": [
            0,
            -1,
            0
          ],
          "z": [
            0,
            0,
            -1
          ]
        },
        "constraints": [
          {
            "type": "align",
            "asm_ref": "42:HEAD_BOTTOM",
            "comp_ref": "DTM1"
          },
          {
            "type": "align",
            "asm_ref": "41:SCREW_AXIS",
            "comp_ref": "A_1"
          }
        ]
      }
    }
  ],
  "relations": [
    "d40:41 = max(d10:41, d3:43 + 0.5)"
  ]
}
