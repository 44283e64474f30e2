{
  "format": "tarnis-model 1",
  "name": "demo_split",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Mold_Split"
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
      "type": "csys",
      "name": "SPLIT_CSYS",
      "items": [
        {
          "id": 10,
          "type": "csys",
          "name": "SPLIT_CSYS",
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
      "type": "datum_quilt",
      "name": "PARTING_SURF_1",
      "items": [
        {
          "id": 12,
          "type": "quilt",
          "name": "PARTING_SURF_1"
        }
      ]
    },
    {
      "id": 13,
      "type": "datum_quilt",
      "name": "PARTING_SURF_2",
      "items": [
        {
          "id": 14,
          "type": "quilt",
          "name": "PARTING_SURF_2"
        }
      ]
    },
    {
      "id": 15,
      "type": "datum_quilt",
      "name": "SHUTOFF_SURF",
      "items": [
        {
          "id": 16,
          "type": "quilt",
          "name": "SHUTOFF_SURF"
        }
      ]
    },
    {
      "id": 100,
      "type": "component",
      "name": "DEMO_CAV_INSERT",
      "component": {
        "model": "demo_cav_insert.prt"
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "DEMO_CAV_SUB",
      "component": {
        "model": "demo_cav_sub.prt"
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "DEMO_CORE_INSERT",
      "component": {
        "model": "demo_core_insert.prt"
      }
    },
    {
      "id": 103,
      "type": "component",
      "name": "DEMO_SLIDER_HEAD",
      "component": {
        "model": "demo_slider_head.prt"
      }
    },
    {
      "id": 104,
      "type": "component",
      "name": "DEMO_LIFTER_HEAD",
      "component": {
        "model": "demo_lifter_head.prt"
      }
    }
  ]
}
