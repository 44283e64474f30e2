{
  "format": "tarnis-model 1",
  "name": "old_set",
  "type": "assembly",
  "features": [
    {
      "id": 3,
      "type": "component",
      "component": {
        "model": "old_pin.prt",
        "placement": {
          "origin": [0, 0, 0],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      },
      "status": "suppressed"
    },
    {
      "id": 4,
      "type": "component",
      "component": {
        "model": "old_pin.prt",
        "placement": {
          "origin": [10, 0, 0],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      }
    }
  ]
}
