{
  "format": "tarnis-model 1",
  "name": "z171",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Latch_Locking"
    },
    {
      "name": "LATCH_L1",
      "type": "string",
      "value": "160"
    },
    {
      "name": "LATCH_L2",
      "type": "string",
      "value": "200"
    },
    {
      "name": "STROKE",
      "type": "string",
      "value": "40"
    },
    {
      "name": "TYPE",
      "type": "string",
      "value": "Z171_2"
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
      "name": "STROKE_PLANE",
      "items": [
        {
          "id": 10,
          "type": "surface",
          "name": "STROKE_PLANE",
          "surface": "plane",
          "origin": [
            0,
            0,
            40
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
      "id": 100,
      "type": "component",
      "name": "LATCH_HOUSING",
      "component": {
        "model": "latch_housing.prt",
        "placement": {
          "origin": [
            0,
            0,
            -60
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
      "id": 101,
      "type": "component",
      "name": "LATCH01",
      "component": {
        "model": "latch01.prt",
        "placement": {
          "origin": [
            0,
            45,
            45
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
      "id": 102,
      "type": "component",
      "name": "LATCH02",
      "component": {
        "model": "latch02.prt",
        "placement": {
          "origin": [
            0,
            -45,
            45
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
      "id": 103,
      "type": "component",
      "name": "HOUSING_COVER",
      "component": {
        "model": "housing_cover.prt",
        "placement": {
          "origin": [
            28,
            0,
            -60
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
      "id": 104,
      "type": "component",
      "name": "SLIDE_LATCH",
      "component": {
        "model": "slide_latch.prt",
        "placement": {
          "origin": [
            28,
            0,
            -60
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
      "id": 105,
      "type": "component",
      "name": "LATCH_BLOCK01",
      "component": {
        "model": "latch_block01.prt",
        "placement": {
          "origin": [
            25,
            45,
            -35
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
      "id": 106,
      "type": "component",
      "name": "LATCH_BLOCK02",
      "component": {
        "model": "latch_block02.prt",
        "placement": {
          "origin": [
            25,
            -45,
            -35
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
      "id": 107,
      "type": "component",
      "name": "DOWELPIN_D1",
      "component": {
        "model": "dowelpin_d1.prt",
        "placement": {
          "origin": [
            18,
            45,
            32
          ],
          "x": [
            0,
            0,
            1
          ],
          "y": [
            0,
            -1,
            0
          ],
          "z": [
            1,
            0,
            0
          ]
        }
      }
    },
    {
      "id": 108,
      "type": "component",
      "name": "DOWELPIN_D2",
      "component": {
        "model": "dowelpin_d2.prt",
        "placement": {
          "origin": [
            24,
            -45,
            32
          ],
          "x": [
            0,
            0,
            1
          ],
          "y": [
            0,
            -1,
            0
          ],
          "z": [
            1,
            0,
            0
          ]
        }
      }
    },
    {
      "id": 109,
      "type": "component",
      "name": "SCREW_LATCH1",
      "component": {
        "model": "screw_latch1.prt",
        "placement": {
          "origin": [
            10,
            45,
            20
          ],
          "x": [
            0,
            0,
            1
          ],
          "y": [
            0,
            -1,
            0
          ],
          "z": [
            1,
            0,
            0
          ]
        }
      }
    },
    {
      "id": 110,
      "type": "component",
      "name": "SCREW_LATCH2",
      "component": {
        "model": "screw_latch2.prt",
        "placement": {
          "origin": [
            19,
            -45,
            20
          ],
          "x": [
            0,
            0,
            1
          ],
          "y": [
            0,
            -1,
            0
          ],
          "z": [
            1,
            0,
            0
          ]
        }
      }
    }
  ],
  "dimensions": [
    {
      "id": 11,
      "symbol": "d0",
      "value": 40.0,
      "feature": 9
    }
  ]
}
