{
  "format": "tarnis-model 1",
  "name": "oilless_side_lock",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Interlock"
    },
    {
      "name": "ROUND_CORNER",
      "type": "string",
      "value": "YES"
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
      "type": "datum_quilt",
      "name": "CUT_QUILT",
      "items": [
        {
          "id": 12,
          "type": "quilt",
          "name": "CUT_QUILT",
          "box": {
            "min": [
              -38.5,
              -57.25,
              -26
            ],
            "max": [
              38.5,
              57.25,
              26
            ]
          },
          "outline": {
            "components": [
              100,
              101,
              102
            ],
            "clearance": 1,
            "tight": [
              102
            ]
          }
        }
      ]
    },
    {
      "id": 13,
      "type": "csys",
      "name": "INTERLOCK_CSYS",
      "items": [
        {
          "id": 14,
          "type": "csys",
          "name": "INTERLOCK_CSYS",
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
      "id": 100,
      "type": "component",
      "name": "OILLESS_SIDE_LOCK_M",
      "component": {
        "model": "oilless_side_lock_m.prt"
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "OILLESS_SIDE_LOCK_F",
      "component": {
        "model": "oilless_side_lock_f.prt"
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "SCREW",
      "component": {
        "model": "screw.prt"
      }
    },
    {
      "id": 15,
      "type": "cut",
      "name": "SCREW_HOLES",
      "intersect": {
        "parts": [
          100,
          101
        ],
        "descriptions": [
          "Screw"
        ]
      }
    }
  ],
  "dimensions": [
    {
      "id": 16,
      "symbol": "d0",
      "value": 5.0,
      "feature": 13
    },
    {
      "id": 17,
      "symbol": "d1",
      "value": 6.0,
      "feature": 13
    },
    {
      "id": 18,
      "symbol": "d2",
      "value": 7.0,
      "feature": 13
    },
    {
      "id": 19,
      "symbol": "d3",
      "value": 8.0,
      "feature": 13
    },
    {
      "id": 20,
      "symbol": "d4",
      "value": 9.0,
      "feature": 13
    },
    {
      "id": 21,
      "symbol": "d5",
      "value": 10.0,
      "feature": 13
    },
    {
      "id": 22,
      "symbol": "d6",
      "value": 11.0,
      "feature": 13
    },
    {
      "id": 23,
      "symbol": "d7",
      "value": 12.0,
      "feature": 13
    },
    {
      "id": 24,
      "symbol": "d8",
      "value": 13.0,
      "feature": 13
    },
    {
      "id": 25,
      "symbol": "d9",
      "value": 14.0,
      "feature": 13
    },
    {
      "id": 26,
      "symbol": "d10",
      "value": 15.0,
      "feature": 13
    },
    {
      "id": 27,
      "symbol": "d11",
      "value": 16.0,
      "feature": 13
    },
    {
      "id": 28,
      "symbol": "d12",
      "value": 17.0,
      "feature": 13
    },
    {
      "id": 29,
      "symbol": "d13",
      "value": 18.0,
      "feature": 13
    },
    {
      "id": 30,
      "symbol": "d14",
      "value": 19.0,
      "feature": 13
    }
  ],
  "box": {
    "min": [
      -37.5,
      -56.25,
      -25
    ],
    "max": [
      37.5,
      56.25,
      25
    ]
  }
}
