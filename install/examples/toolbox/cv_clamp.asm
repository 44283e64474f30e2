{
  "format": "tarnis-model 1",
  "name": "cv_clamp",
  "type": "assembly",
  "features": [
    {
      "id": 1,
      "type": "datum_plane",
      "name": "RIGHT",
      "items": [
        {
          "id": 2,
          "type": "surface",
          "name": "RIGHT",
          "surface": "plane",
          "origin": [0, 0, 0],
          "direction": [1, 0, 0]
        }
      ]
    },
    {
      "id": 3,
      "type": "datum_plane",
      "name": "TOP",
      "items": [
        {
          "id": 4,
          "type": "surface",
          "name": "TOP",
          "surface": "plane",
          "origin": [0, 0, 0],
          "direction": [0, 1, 0]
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
          "origin": [0, 0, 0],
          "direction": [0, 0, 1]
        }
      ]
    },
    {
      "id": 50,
      "type": "component",
      "component": {
        "model": "cv_clamp_plate.prt",
        "placement": {
          "origin": [0, 0, 0],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      }
    },
    {
      "id": 51,
      "type": "component",
      "component": {
        "model": "clamp_spacer.prt",
        "placement": {
          "origin": [0, 0, 0],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      },
      "status": "suppressed"
    }
  ]
}
