{
  "format": "tarnis-model 1",
  "name": "core_else",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Core_Else"
    },
    {
      "name": "STOP_PIN",
      "type": "string",
      "value": "NO"
    },
    {
      "name": "SPACE_BLOCK",
      "type": "string",
      "value": "NO"
    },
    {
      "name": "EJPLT",
      "type": "string",
      "value": "NO"
    },
    {
      "name": "T_StopPin",
      "type": "string",
      "value": "0"
    },
    {
      "name": "EJ_STROKE",
      "type": "real",
      "value": 0.0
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
      "name": "top",
      "items": [
        {
          "id": 10,
          "type": "surface",
          "name": "top",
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
      "name": "front",
      "items": [
        {
          "id": 12,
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
      "id": 13,
      "type": "datum_point",
      "name": "PL_PNTS",
      "items": [
        {
          "id": 14,
          "type": "point",
          "name": "PLP1",
          "origin": [
            100,
            120,
            0
          ]
        },
        {
          "id": 15,
          "type": "point",
          "name": "PLP2",
          "origin": [
            -100,
            120,
            0
          ]
        },
        {
          "id": 16,
          "type": "point",
          "name": "PLP3",
          "origin": [
            -100,
            -120,
            0
          ]
        }
      ]
    }
  ]
}
