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
      "value": "YES"
    },
    {
      "name": "SPACE_BLOCK",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "EJPLT",
      "type": "string",
      "value": "YES"
    },
    {
      "name": "T_StopPin",
      "type": "string",
      "value": "5"
    },
    {
      "name": "EJ_STROKE",
      "type": "real",
      "value": 20.0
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
    },
    {
      "id": 17,
      "type": "datum_point",
      "name": "PILLAR_PNTS",
      "items": [
        {
          "id": 18,
          "type": "point",
          "name": "SPP1",
          "origin": [
            55,
            45,
            -140
          ]
        },
        {
          "id": 19,
          "type": "point",
          "name": "SPP2",
          "origin": [
            -55,
            45,
            -140
          ]
        },
        {
          "id": 20,
          "type": "point",
          "name": "SPP3",
          "origin": [
            -55,
            -45,
            -140
          ]
        },
        {
          "id": 21,
          "type": "point",
          "name": "SPP4",
          "origin": [
            55,
            -45,
            -140
          ]
        }
      ]
    },
    {
      "id": 100,
      "type": "component",
      "name": "STOP_PIN",
      "component": {
        "model": "stop_pin.prt",
        "placement": {
          "origin": [
            60,
            0,
            -140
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
      "name": "LIMITED_PIN",
      "component": {
        "model": "limited_pin.prt",
        "placement": {
          "origin": [
            0,
            60,
            -135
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
      "name": "SCREW_LIMPIN",
      "component": {
        "model": "screw_limpin.prt",
        "placement": {
          "origin": [
            0,
            60,
            -165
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
      "name": "SPRING_RT1",
      "component": {
        "model": "spring_rt1.prt",
        "placement": {
          "origin": [
            60,
            120,
            -100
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
      "name": "SPRING_RT2",
      "component": {
        "model": "spring_rt2.prt",
        "placement": {
          "origin": [
            40,
            100,
            -100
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
      "name": "SPRING_GP",
      "component": {
        "model": "spring_gp.prt",
        "placement": {
          "origin": [
            40,
            100,
            -100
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
  ]
}
