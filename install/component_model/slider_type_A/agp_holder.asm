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
        "placement": {
          "origin": [
            -12,
            0,
            30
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
    },
    {
      "id": 22,
      "type": "component",
      "name": "SCREW_AGPH1",
      "component": {
        "model": "screw_agph1.prt",
        "placement": {
          "origin": [
            12,
            0,
            30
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
