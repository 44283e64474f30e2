{
  "format": "tarnis-model 1",
  "name": "mold_comp",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Mold_Comp"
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
      "name": "TOP",
      "items": [
        {
          "id": 10,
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
      "id": 11,
      "type": "datum_plane",
      "name": "SIDE",
      "items": [
        {
          "id": 12,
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
      "id": 13,
      "type": "datum_plane",
      "name": "FRONT",
      "items": [
        {
          "id": 14,
          "type": "surface",
          "name": "FRONT",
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
      "name": "ADTM1",
      "items": [
        {
          "id": 16,
          "type": "surface",
          "name": "ADTM1",
          "surface": "plane",
          "origin": [
            125,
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
      "id": 17,
      "type": "datum_plane",
      "name": "ADTM2",
      "items": [
        {
          "id": 18,
          "type": "surface",
          "name": "ADTM2",
          "surface": "plane",
          "origin": [
            -125,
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
      "id": 19,
      "type": "datum_plane",
      "name": "ADTM3",
      "items": [
        {
          "id": 20,
          "type": "surface",
          "name": "ADTM3",
          "surface": "plane",
          "origin": [
            0,
            150,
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
      "id": 21,
      "type": "datum_plane",
      "name": "ADTM4",
      "items": [
        {
          "id": 22,
          "type": "surface",
          "name": "ADTM4",
          "surface": "plane",
          "origin": [
            0,
            -150,
            0
          ],
          "direction": [
            0,
            -1,
            0
          ]
        }
      ]
    }
  ],
  "dimensions": [
    {
      "id": 23,
      "symbol": "d0",
      "value": 125.0,
      "feature": 15,
      "drives": {
        "datum": "ADTM1",
        "along": "+x"
      }
    },
    {
      "id": 24,
      "symbol": "d1",
      "value": 125.0,
      "feature": 17,
      "drives": {
        "datum": "ADTM2",
        "along": "-x"
      }
    },
    {
      "id": 25,
      "symbol": "d2",
      "value": 150.0,
      "feature": 19,
      "drives": {
        "datum": "ADTM3",
        "along": "+y"
      }
    },
    {
      "id": 26,
      "symbol": "d3",
      "value": 150.0,
      "feature": 21,
      "drives": {
        "datum": "ADTM4",
        "along": "-y"
      }
    }
  ]
}
