{
  "format": "tarnis-model 1",
  "name": "cavity",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "CAVITY"
    }
  ],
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
      "id": 44,
      "type": "component",
      "component": {
        "model": "cv_plate.prt",
        "placement": {
          "origin": [0, 0, 0],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      }
    },
    {
      "id": 41,
      "type": "component",
      "component": {
        "model": "cv_clamp.asm",
        "placement": {
          "origin": [0, 0, 0],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      }
    },
    {
      "id": 12,
      "type": "component",
      "component": {
        "model": "cv_insert_asm.asm",
        "placement": {
          "origin": [-40, 0, 0],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      }
    },
    {
      "id": 13,
      "type": "component",
      "component": {
        "model": "cv_insert_asm.asm",
        "placement": {
          "origin": [40, 0, 0],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      }
    },
    {
      "id": 60,
      "type": "component",
      "component": {
        "model": "screw_m8.prt",
        "placement": {
          "origin": [70, 70, 40],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      }
    },
    {
      "id": 61,
      "type": "component",
      "component": {
        "model": "screw_plain.prt",
        "placement": {
          "origin": [70, -70, 40],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      }
    },
    {
      "id": 70,
      "type": "component",
      "component": {
        "model": "cutter.prt",
        "placement": {
          "origin": [0, 0, 0],
          "x": [1, 0, 0],
          "y": [0, 1, 0],
          "z": [0, 0, 1]
        }
      }
    },
    {
      "id": 80,
      "type": "component",
      "component": {
        "model": "spare.prt",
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
      "id": 90,
      "type": "component",
      "component": {
        "model": "old_set.asm",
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
