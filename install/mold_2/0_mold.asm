{
  "format": "tarnis-model 1",
  "name": "0_mold",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Mold_Layout"
    },
    {
      "name": "LAYOUT",
      "type": "string",
      "value": "1xn"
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
      "name": "0_MOLD_REF",
      "component": {
        "model": "0_mold_ref.prt",
        "placement": {
          "origin": [
            0,
            40,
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
      "name": "0_MOLD_REF",
      "component": {
        "model": "0_mold_ref.prt",
        "placement": {
          "origin": [
            0,
            -40,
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
      "name": "0_MOLD_REF_1",
      "component": {
        "model": "0_mold_ref_1.prt"
      }
    },
    {
      "id": 110,
      "type": "component",
      "name": "PARTING_SURFACE",
      "component": {
        "model": "parting_surface.asm"
      }
    },
    {
      "id": 111,
      "type": "component",
      "name": "PL_CAV_INSERT",
      "component": {
        "model": "pl_cav_insert.prt"
      }
    },
    {
      "id": 112,
      "type": "component",
      "name": "PL_CORE_INSERT",
      "component": {
        "model": "pl_core_insert.prt"
      }
    },
    {
      "id": 113,
      "type": "component",
      "name": "PL_SLIDER",
      "component": {
        "model": "pl_slider.prt"
      }
    },
    {
      "id": 114,
      "type": "component",
      "name": "PL_LIFTER",
      "component": {
        "model": "pl_lifter.prt"
      }
    },
    {
      "id": 115,
      "type": "component",
      "name": "REFERENCE_PART",
      "component": {
        "model": "reference_part.asm"
      }
    }
  ]
}
