{
  "format": "tarnis-model 1",
  "name": "safety_strap",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Safety_Strap"
    },
    {
      "name": "TYPE",
      "type": "string",
      "value": "1"
    },
    {
      "name": "H_TP",
      "type": "string",
      "value": "0"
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
      "name": "MOUNT",
      "items": [
        {
          "id": 10,
          "type": "surface",
          "name": "MOUNT",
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
      "id": 11,
      "type": "datum_plane",
      "name": "TOP",
      "items": [
        {
          "id": 12,
          "type": "surface",
          "name": "TOP",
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
      "id": 13,
      "type": "datum_plane",
      "name": "FRONT",
      "items": [
        {
          "id": 14,
          "type": "surface",
          "name": "FRONT",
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
      "id": 100,
      "type": "component",
      "name": "SAFETY_STRAP",
      "component": {
        "model": "safety_strap.prt"
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "SCREW_SMP",
      "component": {
        "model": "screw_smp.prt",
        "placement": {
          "origin": [
            10,
            0,
            25
          ],
          "x": [
            0,
            1,
            0
          ],
          "y": [
            0,
            0,
            1
          ],
          "z": [
            1,
            0,
            0
          ]
        },
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset": 10.0
          },
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "FRONT",
            "offset_dimension": "d10"
          },
          {
            "type": "align",
            "asm_ref": "FRONT",
            "comp_ref": "RIGHT"
          }
        ]
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "SCREW_SMP",
      "component": {
        "model": "screw_smp.prt",
        "placement": {
          "origin": [
            10,
            0,
            -25
          ],
          "x": [
            0,
            1,
            0
          ],
          "y": [
            0,
            0,
            1
          ],
          "z": [
            1,
            0,
            0
          ]
        },
        "constraints": [
          {
            "type": "align_offset",
            "asm_ref": "MOUNT",
            "comp_ref": "TOP",
            "offset": 10.0
          },
          {
            "type": "align_offset",
            "asm_ref": "TOP",
            "comp_ref": "FRONT",
            "offset_dimension": "d11"
          },
          {
            "type": "align",
            "asm_ref": "FRONT",
            "comp_ref": "RIGHT"
          }
        ]
      }
    }
  ],
  "dimensions": [
    {
      "id": 15,
      "symbol": "d10",
      "value": 25.0,
      "feature": 11
    },
    {
      "id": 16,
      "symbol": "d11",
      "value": -25.0,
      "feature": 11
    }
  ],
  "relations": [
    "d2:100 = d10",
    "d3:100 = d11",
    "d0:100 = 2 * max(d10, -d11) + 50"
  ]
}
