{
  "format": "tarnis-model 1",
  "name": "slider_typ_a",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Slider_TypeA"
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
            50,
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
            0,
            -1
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
            80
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
      "name": "BOTTOM",
      "items": [
        {
          "id": 10,
          "type": "surface",
          "name": "BOTTOM",
          "surface": "plane",
          "origin": [
            0,
            10,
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
      "id": 11,
      "type": "datum_plane",
      "name": "ADTM2",
      "items": [
        {
          "id": 12,
          "type": "surface",
          "name": "ADTM2",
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
      "id": 13,
      "type": "datum_plane",
      "name": "ADTM3",
      "items": [
        {
          "id": 14,
          "type": "surface",
          "name": "ADTM3",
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
      "id": 15,
      "type": "datum_plane",
      "name": "ADTM4",
      "items": [
        {
          "id": 16,
          "type": "surface",
          "name": "ADTM4",
          "surface": "plane",
          "origin": [
            0,
            0,
            20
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
      "id": 17,
      "type": "datum_plane",
      "name": "ADTMSAP",
      "items": [
        {
          "id": 18,
          "type": "surface",
          "name": "ADTMSAP",
          "surface": "plane",
          "origin": [
            0,
            10,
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
      "id": 19,
      "type": "datum_quilt",
      "name": "CUT_QUILT",
      "items": [
        {
          "id": 20,
          "type": "quilt",
          "name": "CUT_QUILT"
        }
      ]
    },
    {
      "id": 48,
      "type": "component",
      "name": "SLIDER_TYP_A",
      "component": {
        "model": "slider_typ_a.prt",
        "placement": {
          "origin": [
            0,
            10,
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
        },
        "constraints": [
          {
            "type": "default"
          }
        ]
      }
    }
  ],
  "box": {
    "min": [
      -30,
      10,
      0
    ],
    "max": [
      30,
      50,
      80
    ]
  }
}
