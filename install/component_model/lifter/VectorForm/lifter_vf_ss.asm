{
  "format": "tarnis-model 1",
  "name": "lifter_vf_ss",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "VectorForm_SS"
    },
    {
      "name": "LIFTER_INDEX",
      "type": "string",
      "value": "0"
    },
    {
      "name": "EJECTOR_STROKE",
      "type": "string",
      "value": "20"
    },
    {
      "name": "TYPE",
      "type": "string",
      "value": "SS1525"
    },
    {
      "name": "STROKE",
      "type": "string",
      "value": "1.7"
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
      "name": "TOP",
      "items": [
        {
          "id": 10,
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
      "id": 11,
      "type": "csys",
      "name": "LIFTER_CSYS",
      "items": [
        {
          "id": 12,
          "type": "csys",
          "name": "LIFTER_CSYS",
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
      "name": "LIFTER_VF_SS",
      "component": {
        "model": "Lifter_VF_SS.prt"
      }
    },
    {
      "id": 101,
      "type": "component",
      "name": "VF_SLIDE_BASE",
      "component": {
        "model": "vf_slide_base.prt"
      }
    },
    {
      "id": 102,
      "type": "component",
      "name": "VF_GUIDE_BUSH",
      "component": {
        "model": "vf_guide_bush.prt"
      }
    },
    {
      "id": 103,
      "type": "component",
      "name": "VF_GUIDE_ROD",
      "component": {
        "model": "vf_guide_rod.prt"
      }
    },
    {
      "id": 104,
      "type": "component",
      "name": "VF_HOLDER_BUSHING",
      "component": {
        "model": "vf_holder_bushing.prt"
      }
    },
    {
      "id": 105,
      "type": "component",
      "name": "VFSS_GUIDE_PLATE",
      "component": {
        "model": "vfss_guide_plate.prt"
      }
    },
    {
      "id": 106,
      "type": "component",
      "name": "VF_PIN01",
      "component": {
        "model": "vf_pin01.prt"
      }
    },
    {
      "id": 107,
      "type": "component",
      "name": "VF_PIN02",
      "component": {
        "model": "vf_pin02.prt"
      }
    },
    {
      "id": 108,
      "type": "component",
      "name": "VF_PIN03",
      "component": {
        "model": "vf_pin03.prt"
      }
    },
    {
      "id": 109,
      "type": "component",
      "name": "SCREW_VF03",
      "component": {
        "model": "Screw_VF03.prt"
      }
    },
    {
      "id": 110,
      "type": "component",
      "name": "SCREW_VF01",
      "component": {
        "model": "screw_vf01.prt"
      }
    },
    {
      "id": 111,
      "type": "component",
      "name": "SCREW_VF02",
      "component": {
        "model": "screw_vf02.prt"
      }
    }
  ],
  "dimensions": [
    {
      "id": 13,
      "symbol": "d0",
      "value": 20.0,
      "feature": 11
    },
    {
      "id": 14,
      "symbol": "d1",
      "value": 5.0,
      "feature": 11,
      "kind": "angular"
    },
    {
      "id": 15,
      "symbol": "d2",
      "value": 90.0,
      "feature": 11,
      "kind": "angular"
    },
    {
      "id": 16,
      "symbol": "d3",
      "value": 60.0,
      "feature": 11
    },
    {
      "id": 17,
      "symbol": "d4",
      "value": 60.0,
      "feature": 11
    },
    {
      "id": 18,
      "symbol": "d5",
      "value": 40.0,
      "feature": 11
    },
    {
      "id": 19,
      "symbol": "d6",
      "value": 10.0,
      "feature": 11
    },
    {
      "id": 20,
      "symbol": "d7",
      "value": 10.0,
      "feature": 11
    },
    {
      "id": 21,
      "symbol": "d8",
      "value": 12.0,
      "feature": 11
    },
    {
      "id": 22,
      "symbol": "d9",
      "value": 20.0,
      "feature": 11
    },
    {
      "id": 23,
      "symbol": "d10",
      "value": 12.0,
      "feature": 11
    },
    {
      "id": 24,
      "symbol": "d11",
      "value": 0.0,
      "feature": 11
    },
    {
      "id": 25,
      "symbol": "d12",
      "value": 0.0,
      "feature": 11
    },
    {
      "id": 26,
      "symbol": "d13",
      "value": 0.0,
      "feature": 11
    },
    {
      "id": 27,
      "symbol": "d14",
      "value": 0.0,
      "feature": 11
    },
    {
      "id": 28,
      "symbol": "d15",
      "value": 0.0,
      "feature": 11
    },
    {
      "id": 29,
      "symbol": "d16",
      "value": 25.0,
      "feature": 11
    }
  ],
  "box": {
    "min": [
      -40,
      -30,
      -60
    ],
    "max": [
      40,
      30,
      100
    ]
  }
}
