{
  "format": "tarnis-model 1",
  "name": "cv_insert_asm",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "CAVITY_INSERT"
    }
  ],
  "features": [
    {
      "id": 5,
      "type": "component",
      "component": {
        "model": "cv_insert.prt",
        "placement": {
          "origin": [0, 0, 0],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      }
    },
    {
      "id": 6,
      "type": "datum_plane",
      "name": "RIGHT",
      "items": [
        {
          "id": 7,
          "type": "surface",
          "name": "RIGHT",
          "surface": "plane",
          "origin": [0, 0, 0],
          "direction": [1, 0, 0]
        }
      ]
    },
    {
      "id": 8,
      "type": "datum_plane",
      "name": "TOP",
      "items": [
        {
          "id": 9,
          "type": "surface",
          "name": "TOP",
          "surface": "plane",
          "origin": [0, 0, 0],
          "direction": [0, 1, 0]
        }
      ]
    },
    {
      "id": 10,
      "type": "datum_plane",
      "name": "FRONT",
      "items": [
        {
          "id": 11,
          "type": "surface",
          "name": "FRONT",
          "surface": "plane",
          "origin": [0, 0, 0],
          "direction": [0, 0, 1]
        }
      ]
    }
  ]
}
