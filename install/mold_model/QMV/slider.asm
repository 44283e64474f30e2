{
  "format": "tarnis-model 1",
  "name": "slider",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Slider"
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
      "id": 100,
      "type": "component",
      "name": "SLIDER_INSERT",
      "component": {
        "model": "slider_insert.asm"
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "SLIDER_QUILT",
      "component": {
        "model": "slider_quilt.prt"
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "SLIDER_COOL_CURVE",
      "component": {
        "model": "slider_cool_curve.prt"
      }
    },
    {
      "id": 9,
      "type": "csys",
      "name": "SLIDER_CSYS",
      "items": [
        {
          "id": 10,
          "type": "csys",
          "name": "SLIDER_CSYS",
          "origin": [
            0,
            20,
            0
          ],
          "x": [
            0,
            1,
            0
          ],
          "y": [
            -1,
            0,
            0
          ]
        }
      ]
    }
  ]
}
