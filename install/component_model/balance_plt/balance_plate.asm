{
  "format": "tarnis-model 1",
  "name": "balance_plate",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Balance_Plate"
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
      "name": "FRONT",
      "items": [
        {
          "id": 4,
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
            1,
            0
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
            1,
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
      "id": 20,
      "type": "component",
      "name": "BALANCE_PLATE",
      "component": {
        "model": "balance_plate.prt",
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
      "name": "SCREW_BALANCE",
      "component": {
        "model": "screw_balance.prt",
        "placement": {
          "origin": [
            0,
            15,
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
  "box": {
    "min": [
      -15,
      -30,
      -20
    ],
    "max": [
      15,
      30,
      0
    ]
  }
}
