{
  "format": "tarnis-model 1",
  "name": "cavity_plate",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Cavity_Plate"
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
        },
        {
          "name": "TOP_PLT_ID",
          "type": "string",
          "value": "51"
        },
        {
          "name": "RSP_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CAV_ADDPLT1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CAV_ADDPLT2_ID",
          "type": "string",
          "value": "0"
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
      "id": 50,
      "type": "component",
      "name": "A_PLATE",
      "component": {
        "model": "a_plate.prt",
        "placement": {
          "origin": [
            0,
            0,
            50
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
      "id": 51,
      "type": "component",
      "name": "TOP_PLATE",
      "component": {
        "model": "top_plate.prt",
        "placement": {
          "origin": [
            0,
            0,
            75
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
        },
        "constraints": [
          {
            "type": "mate",
            "asm_ref": "TOP_PLT_SEAT",
            "comp_ref": "BOTTOM"
          },
          {
            "type": "align",
            "asm_ref": "ASM_RIGHT",
            "comp_ref": "RIGHT"
          },
          {
            "type": "align",
            "asm_ref": "ASM_TOP",
            "comp_ref": "FRONT"
          }
        ]
      }
    },
    {
      "id": 9,
      "type": "csys",
      "name": "MOLD_CSYS",
      "items": [
        {
          "id": 10,
          "type": "csys",
          "name": "MOLD_CSYS",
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
      "id": 11,
      "type": "datum_plane",
      "name": "TOP_PLT_SEAT",
      "items": [
        {
          "id": 12,
          "type": "surface",
          "name": "TOP_PLT_SEAT",
          "surface": "plane",
          "origin": [
            0,
            0,
            50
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
      "id": 13,
      "type": "csys",
      "name": "RSP_CSYS",
      "items": [
        {
          "id": 14,
          "type": "csys",
          "name": "RSP_CSYS",
          "origin": [
            0,
            0,
            75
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
      "id": 15,
      "type": "csys",
      "name": "CUSHION_CSYS",
      "items": [
        {
          "id": 16,
          "type": "csys",
          "name": "CUSHION_CSYS",
          "origin": [
            0,
            0,
            70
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
      "id": 17,
      "type": "csys",
      "name": "HRP_CSYS",
      "items": [
        {
          "id": 18,
          "type": "csys",
          "name": "HRP_CSYS",
          "origin": [
            0,
            0,
            80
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
    }
  ],
  "dimensions": [
    {
      "id": 19,
      "symbol": "d3",
      "value": 0.075,
      "feature": 9
    },
    {
      "id": 20,
      "symbol": "d5",
      "value": 0.0,
      "feature": 9
    },
    {
      "id": 21,
      "symbol": "d6",
      "value": 0.0,
      "feature": 9
    },
    {
      "id": 22,
      "symbol": "d7",
      "value": 0.0,
      "feature": 11,
      "drives": {
        "datum": "TOP_PLT_SEAT",
        "along": "+z",
        "base": 50
      }
    },
    {
      "id": 23,
      "symbol": "d8",
      "value": 0.0,
      "feature": 13,
      "drives": {
        "datum": "RSP_CSYS",
        "along": "+z",
        "base": 75
      }
    },
    {
      "id": 24,
      "symbol": "d9",
      "value": 0.0,
      "feature": 17,
      "drives": {
        "datum": "HRP_CSYS",
        "along": "+z",
        "base": 80
      }
    }
  ]
}
