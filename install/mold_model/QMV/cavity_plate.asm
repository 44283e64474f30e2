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
        "constraints": [
          {
            "type": "default"
          }
        ]
      }
    },
    {
      "id": 51,
      "type": "component",
      "name": "TOP_PLATE",
      "component": {
        "model": "top_plate.prt",
        "constraints": [
          {
            "type": "default"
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
    }
  ],
  "dimensions": [
    {
      "id": 11,
      "symbol": "d3",
      "value": 0.075,
      "feature": 9
    },
    {
      "id": 12,
      "symbol": "d5",
      "value": 0.0,
      "feature": 9
    },
    {
      "id": 13,
      "symbol": "d6",
      "value": 0.0,
      "feature": 9
    }
  ],
  "relations": [
    "IF exists(\"PullerA_Hole:TOP_PLT_ID\")",
    "PullerA_X1:TOP_PLT_ID = d176:50",
    "PullerA_Y1:TOP_PLT_ID = d177:50",
    "PullerA_X2:TOP_PLT_ID = d178:50",
    "PullerA_Y2:TOP_PLT_ID = d179:50",
    "PullerA_X3:TOP_PLT_ID = d180:50",
    "PullerA_Y3:TOP_PLT_ID = d181:50",
    "PullerA_X4:TOP_PLT_ID = d182:50",
    "PullerA_Y4:TOP_PLT_ID = d183:50",
    "PullerA_Hole:TOP_PLT_ID = d175:50",
    "ENDIF",
    "IF exists(\"d12:CAV_ADDPLT2_ID\")",
    "IF exists(\"d12:RSP_ID\")",
    "d12:CAV_ADDPLT2_ID = d12:RSP_ID + d13:RSP_ID",
    "ELSE",
    "IF exists(\"d12:CAV_ADDPLT1_ID\")",
    "d12:CAV_ADDPLT2_ID = d12:CAV_ADDPLT1_ID + d13:CAV_ADDPLT1_ID",
    "ELSE",
    "d12:CAV_ADDPLT2_ID = d12:50 + d13:50",
    "ENDIF",
    "ENDIF",
    "ENDIF"
  ]
}
