{
  "format": "tarnis-model 1",
  "name": "core_plate",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Core_Plate"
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
          "name": "ERP_ID",
          "type": "string",
          "value": "65"
        },
        {
          "name": "EP_ID",
          "type": "string",
          "value": "66"
        },
        {
          "name": "SBR_ID",
          "type": "string",
          "value": "67"
        },
        {
          "name": "SBL_ID",
          "type": "string",
          "value": "68"
        },
        {
          "name": "SUPPORT_PLT_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "STRIPPER_PLT_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CORE_ADDPLT1_ID",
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
      "id": 64,
      "type": "component",
      "name": "B_PLATE",
      "component": {
        "model": "b_plate.prt",
        "constraints": [
          {
            "type": "default"
          }
        ]
      }
    },
    {
      "id": 65,
      "type": "component",
      "name": "ERP",
      "component": {
        "model": "erp.prt",
        "constraints": [
          {
            "type": "default"
          }
        ]
      }
    },
    {
      "id": 66,
      "type": "component",
      "name": "EP",
      "component": {
        "model": "ep.prt",
        "constraints": [
          {
            "type": "default"
          }
        ]
      }
    },
    {
      "id": 67,
      "type": "component",
      "name": "SPACE_BLOCK_R",
      "component": {
        "model": "space_block_r.prt",
        "constraints": [
          {
            "type": "default"
          }
        ]
      }
    },
    {
      "id": 68,
      "type": "component",
      "name": "SPACE_BLOCK_L",
      "component": {
        "model": "space_block_l.prt",
        "constraints": [
          {
            "type": "default"
          }
        ]
      }
    },
    {
      "id": 71,
      "type": "component",
      "name": "BOTTOM_PLATE",
      "component": {
        "model": "bottom_plate.prt",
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
      "name": "LAYOUT_CSYS",
      "items": [
        {
          "id": 10,
          "type": "csys",
          "name": "LAYOUT_CSYS",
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
      "type": "datum_axis",
      "name": "MOLD_AXIS",
      "items": [
        {
          "id": 12,
          "type": "axis",
          "name": "MOLD_AXIS",
          "origin": [
            0,
            0,
            0
          ],
          "direction": [
            0,
            0,
            -1
          ]
        }
      ]
    }
  ],
  "dimensions": [
    {
      "id": 13,
      "symbol": "d7",
      "value": 0.0,
      "feature": 9,
      "kind": "angular",
      "drives": {
        "turn": [
          "LAYOUT_CSYS"
        ],
        "stored_components": [
          "SBR_ID",
          "SBL_ID",
          "ERP_ID",
          "EP_ID"
        ],
        "about": "MOLD_AXIS"
      }
    }
  ]
}
