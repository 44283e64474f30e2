{
  "format": "tarnis-model 1",
  "name": "core_comp",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Core_Comp"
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
          "name": "GPIN1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "GPIN2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "GPIN3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "GPIN4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPIN1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPIN2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPIN3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPIN4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPIN5_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPIN6_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGPIN1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGPIN2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGPIN3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGPIN4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGPIN5_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGPIN6_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGP_COUNT",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGBUSH1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGBUSH2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGBUSH3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGBUSH4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGBUSH5_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "EGBUSH6_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWR1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWR2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWR3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWR4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWR5_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWR6_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWR7_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWR8_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWR9_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWR10_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWR_COUNT",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWL1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWL2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWL3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWL4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWL5_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWL6_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWL7_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWL8_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWL9_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWL10_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CRSCREWL_COUNT",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP5_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP6_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP7_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP8_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP9_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP10_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP11_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP12_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP13_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP14_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP15_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP16_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP17_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP18_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP19_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP20_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWEP_COUNT",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWSB1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWSB2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWSB3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREWSB4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CENTER_SL1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CENTER_SL2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CENTER_SL3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "CENTER_SL4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPBUSH1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPBUSH2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPBUSH3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPBUSH4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "GPSTRBUSH1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "GPSTRBUSH2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "GPSTRBUSH3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "GPSTRBUSH4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPSCREW1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPSCREW2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPSCREW3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPSCREW4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPSCREW5_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "RPSCREW6_ID",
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
      "id": 9,
      "type": "datum_plane",
      "name": "BTOP",
      "items": [
        {
          "id": 10,
          "type": "surface",
          "name": "BTOP",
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
      "name": "ADTM1",
      "items": [
        {
          "id": 12,
          "type": "surface",
          "name": "ADTM1",
          "surface": "plane",
          "origin": [
            0,
            0,
            -25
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
      "name": "ADTM2",
      "items": [
        {
          "id": 14,
          "type": "surface",
          "name": "ADTM2",
          "surface": "plane",
          "origin": [
            0,
            0,
            -60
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
      "id": 15,
      "type": "datum_plane",
      "name": "ADTM3",
      "items": [
        {
          "id": 16,
          "type": "surface",
          "name": "ADTM3",
          "surface": "plane",
          "origin": [
            0,
            0,
            -60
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
      "id": 17,
      "type": "datum_plane",
      "name": "ADTM4",
      "items": [
        {
          "id": 18,
          "type": "surface",
          "name": "ADTM4",
          "surface": "plane",
          "origin": [
            0,
            0,
            -140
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
      "id": 19,
      "type": "datum_plane",
      "name": "ADTM5",
      "items": [
        {
          "id": 20,
          "type": "surface",
          "name": "ADTM5",
          "surface": "plane",
          "origin": [
            0,
            0,
            -115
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
      "id": 21,
      "type": "datum_plane",
      "name": "ADTM6",
      "items": [
        {
          "id": 22,
          "type": "surface",
          "name": "ADTM6",
          "surface": "plane",
          "origin": [
            0,
            0,
            -135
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
      "id": 23,
      "type": "datum_plane",
      "name": "ADTM7",
      "items": [
        {
          "id": 24,
          "type": "surface",
          "name": "ADTM7",
          "surface": "plane",
          "origin": [
            0,
            0,
            -165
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
      "id": 25,
      "type": "datum_plane",
      "name": "ADTM8",
      "items": [
        {
          "id": 26,
          "type": "surface",
          "name": "ADTM8",
          "surface": "plane",
          "origin": [
            0,
            0,
            -60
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
      "id": 27,
      "type": "datum_plane",
      "name": "ADTM9",
      "items": [
        {
          "id": 28,
          "type": "surface",
          "name": "ADTM9",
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
      "id": 29,
      "type": "datum_plane",
      "name": "ADTM10",
      "items": [
        {
          "id": 30,
          "type": "surface",
          "name": "ADTM10",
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
      "id": 31,
      "type": "csys",
      "name": "LAYOUT_CSYS",
      "items": [
        {
          "id": 32,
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
      "id": 33,
      "type": "datum_axis",
      "name": "MOLD_AXIS",
      "items": [
        {
          "id": 34,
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
    },
    {
      "id": 35,
      "type": "datum_plane",
      "name": "HALF_SPAN",
      "items": [
        {
          "id": 36,
          "type": "surface",
          "name": "HALF_SPAN",
          "surface": "plane",
          "origin": [
            0,
            150,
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
      "id": 37,
      "type": "datum_axis",
      "name": "GP_1",
      "items": [
        {
          "id": 38,
          "type": "axis",
          "name": "GP_1",
          "origin": [
            100,
            125,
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
      "id": 39,
      "type": "datum_axis",
      "name": "GP_2",
      "items": [
        {
          "id": 100,
          "type": "axis",
          "name": "GP_2",
          "origin": [
            -100,
            125,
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
      "id": 101,
      "type": "datum_axis",
      "name": "GP_3",
      "items": [
        {
          "id": 102,
          "type": "axis",
          "name": "GP_3",
          "origin": [
            -100,
            -125,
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
      "id": 103,
      "type": "datum_axis",
      "name": "GP_4",
      "items": [
        {
          "id": 104,
          "type": "axis",
          "name": "GP_4",
          "origin": [
            100,
            -125,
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
      "id": 105,
      "type": "datum_axis",
      "name": "SP_1",
      "items": [
        {
          "id": 106,
          "type": "axis",
          "name": "SP_1",
          "origin": [
            90,
            110,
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
      "id": 107,
      "type": "datum_axis",
      "name": "SP_2",
      "items": [
        {
          "id": 108,
          "type": "axis",
          "name": "SP_2",
          "origin": [
            -90,
            110,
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
      "id": 109,
      "type": "datum_axis",
      "name": "SP_3",
      "items": [
        {
          "id": 110,
          "type": "axis",
          "name": "SP_3",
          "origin": [
            -90,
            -110,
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
      "id": 111,
      "type": "datum_axis",
      "name": "SP_4",
      "items": [
        {
          "id": 112,
          "type": "axis",
          "name": "SP_4",
          "origin": [
            90,
            -110,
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
      "id": 113,
      "type": "datum_axis",
      "name": "RP_1",
      "items": [
        {
          "id": 114,
          "type": "axis",
          "name": "RP_1",
          "origin": [
            60,
            120,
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
      "id": 115,
      "type": "datum_axis",
      "name": "RP_2",
      "items": [
        {
          "id": 116,
          "type": "axis",
          "name": "RP_2",
          "origin": [
            -60,
            120,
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
      "id": 117,
      "type": "datum_axis",
      "name": "RP_3",
      "items": [
        {
          "id": 118,
          "type": "axis",
          "name": "RP_3",
          "origin": [
            -60,
            -120,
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
      "id": 119,
      "type": "datum_axis",
      "name": "RP_4",
      "items": [
        {
          "id": 120,
          "type": "axis",
          "name": "RP_4",
          "origin": [
            60,
            -120,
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
      "id": 121,
      "type": "datum_axis",
      "name": "RP_5",
      "items": [
        {
          "id": 122,
          "type": "axis",
          "name": "RP_5",
          "origin": [
            60,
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
      "id": 123,
      "type": "datum_axis",
      "name": "RP_6",
      "items": [
        {
          "id": 124,
          "type": "axis",
          "name": "RP_6",
          "origin": [
            -60,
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
      "id": 125,
      "type": "datum_axis",
      "name": "EGP_1",
      "items": [
        {
          "id": 126,
          "type": "axis",
          "name": "EGP_1",
          "origin": [
            40,
            100,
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
      "id": 127,
      "type": "datum_axis",
      "name": "EGP_2",
      "items": [
        {
          "id": 128,
          "type": "axis",
          "name": "EGP_2",
          "origin": [
            -40,
            -100,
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
      "id": 129,
      "type": "datum_axis",
      "name": "EGP_3",
      "items": [
        {
          "id": 130,
          "type": "axis",
          "name": "EGP_3",
          "origin": [
            -40,
            100,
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
      "id": 131,
      "type": "datum_axis",
      "name": "EGP_4",
      "items": [
        {
          "id": 132,
          "type": "axis",
          "name": "EGP_4",
          "origin": [
            40,
            -100,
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
      "id": 133,
      "type": "datum_axis",
      "name": "EGP_5",
      "items": [
        {
          "id": 134,
          "type": "axis",
          "name": "EGP_5",
          "origin": [
            40,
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
      "id": 135,
      "type": "datum_axis",
      "name": "EGP_6",
      "items": [
        {
          "id": 136,
          "type": "axis",
          "name": "EGP_6",
          "origin": [
            -40,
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
      "id": 137,
      "type": "datum_axis",
      "name": "SCREWR_1",
      "items": [
        {
          "id": 138,
          "type": "axis",
          "name": "SCREWR_1",
          "origin": [
            85,
            125,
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
      "id": 139,
      "type": "datum_axis",
      "name": "SCREWR_2",
      "items": [
        {
          "id": 140,
          "type": "axis",
          "name": "SCREWR_2",
          "origin": [
            85,
            100,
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
      "id": 141,
      "type": "datum_axis",
      "name": "SCREWR_3",
      "items": [
        {
          "id": 142,
          "type": "axis",
          "name": "SCREWR_3",
          "origin": [
            85,
            75,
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
      "id": 143,
      "type": "datum_axis",
      "name": "SCREWR_4",
      "items": [
        {
          "id": 144,
          "type": "axis",
          "name": "SCREWR_4",
          "origin": [
            85,
            50,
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
      "id": 145,
      "type": "datum_axis",
      "name": "SCREWR_5",
      "items": [
        {
          "id": 146,
          "type": "axis",
          "name": "SCREWR_5",
          "origin": [
            85,
            25,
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
      "id": 147,
      "type": "datum_axis",
      "name": "SCREWR_6",
      "items": [
        {
          "id": 148,
          "type": "axis",
          "name": "SCREWR_6",
          "origin": [
            85,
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
      "id": 149,
      "type": "datum_axis",
      "name": "SCREWR_7",
      "items": [
        {
          "id": 150,
          "type": "axis",
          "name": "SCREWR_7",
          "origin": [
            85,
            -25,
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
      "id": 151,
      "type": "datum_axis",
      "name": "SCREWR_8",
      "items": [
        {
          "id": 152,
          "type": "axis",
          "name": "SCREWR_8",
          "origin": [
            85,
            -50,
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
      "id": 153,
      "type": "datum_axis",
      "name": "SCREWR_9",
      "items": [
        {
          "id": 154,
          "type": "axis",
          "name": "SCREWR_9",
          "origin": [
            85,
            -75,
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
      "id": 155,
      "type": "datum_axis",
      "name": "SCREWR_10",
      "items": [
        {
          "id": 156,
          "type": "axis",
          "name": "SCREWR_10",
          "origin": [
            85,
            -100,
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
      "id": 157,
      "type": "datum_axis",
      "name": "SCREWL_1",
      "items": [
        {
          "id": 158,
          "type": "axis",
          "name": "SCREWL_1",
          "origin": [
            -85,
            125,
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
      "id": 159,
      "type": "datum_axis",
      "name": "SCREWL_2",
      "items": [
        {
          "id": 160,
          "type": "axis",
          "name": "SCREWL_2",
          "origin": [
            -85,
            100,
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
      "id": 161,
      "type": "datum_axis",
      "name": "SCREWL_3",
      "items": [
        {
          "id": 162,
          "type": "axis",
          "name": "SCREWL_3",
          "origin": [
            -85,
            75,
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
      "id": 163,
      "type": "datum_axis",
      "name": "SCREWL_4",
      "items": [
        {
          "id": 164,
          "type": "axis",
          "name": "SCREWL_4",
          "origin": [
            -85,
            50,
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
      "id": 165,
      "type": "datum_axis",
      "name": "SCREWL_5",
      "items": [
        {
          "id": 166,
          "type": "axis",
          "name": "SCREWL_5",
          "origin": [
            -85,
            25,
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
      "id": 167,
      "type": "datum_axis",
      "name": "SCREWL_6",
      "items": [
        {
          "id": 168,
          "type": "axis",
          "name": "SCREWL_6",
          "origin": [
            -85,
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
      "id": 169,
      "type": "datum_axis",
      "name": "SCREWL_7",
      "items": [
        {
          "id": 170,
          "type": "axis",
          "name": "SCREWL_7",
          "origin": [
            -85,
            -25,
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
      "id": 171,
      "type": "datum_axis",
      "name": "SCREWL_8",
      "items": [
        {
          "id": 172,
          "type": "axis",
          "name": "SCREWL_8",
          "origin": [
            -85,
            -50,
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
      "id": 173,
      "type": "datum_axis",
      "name": "SCREWL_9",
      "items": [
        {
          "id": 174,
          "type": "axis",
          "name": "SCREWL_9",
          "origin": [
            -85,
            -75,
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
      "id": 175,
      "type": "datum_axis",
      "name": "SCREWL_10",
      "items": [
        {
          "id": 176,
          "type": "axis",
          "name": "SCREWL_10",
          "origin": [
            -85,
            -100,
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
      "id": 177,
      "type": "datum_axis",
      "name": "EPSCREW_1",
      "items": [
        {
          "id": 178,
          "type": "axis",
          "name": "EPSCREW_1",
          "origin": [
            50,
            125,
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
      "id": 179,
      "type": "datum_axis",
      "name": "EPSCREW_2",
      "items": [
        {
          "id": 180,
          "type": "axis",
          "name": "EPSCREW_2",
          "origin": [
            -50,
            125,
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
      "id": 181,
      "type": "datum_axis",
      "name": "EPSCREW_3",
      "items": [
        {
          "id": 182,
          "type": "axis",
          "name": "EPSCREW_3",
          "origin": [
            -50,
            105,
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
      "id": 183,
      "type": "datum_axis",
      "name": "EPSCREW_4",
      "items": [
        {
          "id": 184,
          "type": "axis",
          "name": "EPSCREW_4",
          "origin": [
            50,
            105,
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
      "id": 185,
      "type": "datum_axis",
      "name": "EPSCREW_5",
      "items": [
        {
          "id": 186,
          "type": "axis",
          "name": "EPSCREW_5",
          "origin": [
            50,
            85,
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
      "id": 187,
      "type": "datum_axis",
      "name": "EPSCREW_6",
      "items": [
        {
          "id": 188,
          "type": "axis",
          "name": "EPSCREW_6",
          "origin": [
            -50,
            85,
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
      "id": 189,
      "type": "datum_axis",
      "name": "EPSCREW_7",
      "items": [
        {
          "id": 190,
          "type": "axis",
          "name": "EPSCREW_7",
          "origin": [
            50,
            65,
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
      "id": 191,
      "type": "datum_axis",
      "name": "EPSCREW_8",
      "items": [
        {
          "id": 192,
          "type": "axis",
          "name": "EPSCREW_8",
          "origin": [
            -50,
            65,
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
      "id": 193,
      "type": "datum_axis",
      "name": "EPSCREW_9",
      "items": [
        {
          "id": 194,
          "type": "axis",
          "name": "EPSCREW_9",
          "origin": [
            50,
            45,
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
      "id": 195,
      "type": "datum_axis",
      "name": "EPSCREW_10",
      "items": [
        {
          "id": 196,
          "type": "axis",
          "name": "EPSCREW_10",
          "origin": [
            -50,
            45,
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
      "id": 197,
      "type": "datum_axis",
      "name": "EPSCREW_11",
      "items": [
        {
          "id": 198,
          "type": "axis",
          "name": "EPSCREW_11",
          "origin": [
            50,
            25,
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
      "id": 199,
      "type": "datum_axis",
      "name": "EPSCREW_12",
      "items": [
        {
          "id": 200,
          "type": "axis",
          "name": "EPSCREW_12",
          "origin": [
            -50,
            25,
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
      "id": 201,
      "type": "datum_axis",
      "name": "EPSCREW_13",
      "items": [
        {
          "id": 202,
          "type": "axis",
          "name": "EPSCREW_13",
          "origin": [
            50,
            5,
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
      "id": 203,
      "type": "datum_axis",
      "name": "EPSCREW_14",
      "items": [
        {
          "id": 204,
          "type": "axis",
          "name": "EPSCREW_14",
          "origin": [
            -50,
            5,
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
      "id": 205,
      "type": "datum_axis",
      "name": "EPSCREW_15",
      "items": [
        {
          "id": 206,
          "type": "axis",
          "name": "EPSCREW_15",
          "origin": [
            50,
            -15,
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
      "id": 207,
      "type": "datum_axis",
      "name": "EPSCREW_16",
      "items": [
        {
          "id": 208,
          "type": "axis",
          "name": "EPSCREW_16",
          "origin": [
            -50,
            -15,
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
      "id": 209,
      "type": "datum_axis",
      "name": "EPSCREW_17",
      "items": [
        {
          "id": 210,
          "type": "axis",
          "name": "EPSCREW_17",
          "origin": [
            50,
            -35,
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
      "id": 211,
      "type": "datum_axis",
      "name": "EPSCREW_18",
      "items": [
        {
          "id": 212,
          "type": "axis",
          "name": "EPSCREW_18",
          "origin": [
            -50,
            -35,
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
      "id": 213,
      "type": "datum_axis",
      "name": "EPSCREW_19",
      "items": [
        {
          "id": 214,
          "type": "axis",
          "name": "EPSCREW_19",
          "origin": [
            50,
            -55,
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
      "id": 215,
      "type": "datum_axis",
      "name": "EPSCREW_20",
      "items": [
        {
          "id": 216,
          "type": "axis",
          "name": "EPSCREW_20",
          "origin": [
            -50,
            -55,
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
      "id": 217,
      "type": "datum_axis",
      "name": "SBSCREW_1",
      "items": [
        {
          "id": 218,
          "type": "axis",
          "name": "SBSCREW_1",
          "origin": [
            101.5,
            130,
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
      "id": 219,
      "type": "datum_axis",
      "name": "SBSCREW_2",
      "items": [
        {
          "id": 220,
          "type": "axis",
          "name": "SBSCREW_2",
          "origin": [
            -101.5,
            130,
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
      "id": 221,
      "type": "datum_axis",
      "name": "SBSCREW_3",
      "items": [
        {
          "id": 222,
          "type": "axis",
          "name": "SBSCREW_3",
          "origin": [
            -101.5,
            -130,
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
      "id": 223,
      "type": "datum_axis",
      "name": "SBSCREW_4",
      "items": [
        {
          "id": 224,
          "type": "axis",
          "name": "SBSCREW_4",
          "origin": [
            101.5,
            -130,
            0
          ],
          "direction": [
            0,
            0,
            1
          ]
        }
      ]
    }
  ],
  "dimensions": [
    {
      "id": 225,
      "symbol": "d141",
      "value": 0.0,
      "feature": 9,
      "drives": {
        "datum": "BTOP",
        "along": "-z"
      }
    },
    {
      "id": 226,
      "symbol": "d0",
      "value": 25.0,
      "feature": 11,
      "drives": {
        "datum": "ADTM1",
        "along": "-z"
      }
    },
    {
      "id": 227,
      "symbol": "d1",
      "value": 60.0,
      "feature": 13,
      "drives": {
        "datum": "ADTM2",
        "along": "-z"
      }
    },
    {
      "id": 228,
      "symbol": "d2",
      "value": 60.0,
      "feature": 15,
      "drives": {
        "datum": "ADTM3",
        "along": "-z"
      }
    },
    {
      "id": 229,
      "symbol": "d3",
      "value": 140.0,
      "feature": 17,
      "drives": {
        "datum": "ADTM4",
        "along": "-z"
      }
    },
    {
      "id": 230,
      "symbol": "d4",
      "value": 115.0,
      "feature": 19,
      "drives": {
        "datum": "ADTM5",
        "along": "-z"
      }
    },
    {
      "id": 231,
      "symbol": "d5",
      "value": 135.0,
      "feature": 21,
      "drives": {
        "datum": "ADTM6",
        "along": "-z"
      }
    },
    {
      "id": 232,
      "symbol": "d6",
      "value": 165.0,
      "feature": 23,
      "drives": {
        "datum": "ADTM7",
        "along": "-z"
      }
    },
    {
      "id": 233,
      "symbol": "d7",
      "value": 0.0,
      "feature": 25,
      "drives": {
        "datum": "ADTM8",
        "along": "-z",
        "from": "ADTM2"
      }
    },
    {
      "id": 234,
      "symbol": "d8",
      "value": 0.0,
      "feature": 27,
      "drives": {
        "datum": "ADTM9",
        "along": "-z"
      }
    },
    {
      "id": 235,
      "symbol": "d9",
      "value": 0.0,
      "feature": 29
    },
    {
      "id": 236,
      "symbol": "d10",
      "value": 0.0,
      "feature": 31,
      "kind": "angular",
      "drives": {
        "turn": [
          "LAYOUT_CSYS",
          "HALF_SPAN",
          "RP_1",
          "RP_2",
          "RP_3",
          "RP_4",
          "RP_5",
          "RP_6",
          "EGP_1",
          "EGP_2",
          "EGP_3",
          "EGP_4",
          "EGP_5",
          "EGP_6",
          "SCREWR_1",
          "SCREWR_2",
          "SCREWR_3",
          "SCREWR_4",
          "SCREWR_5",
          "SCREWR_6",
          "SCREWR_7",
          "SCREWR_8",
          "SCREWR_9",
          "SCREWR_10",
          "SCREWL_1",
          "SCREWL_2",
          "SCREWL_3",
          "SCREWL_4",
          "SCREWL_5",
          "SCREWL_6",
          "SCREWL_7",
          "SCREWL_8",
          "SCREWL_9",
          "SCREWL_10",
          "EPSCREW_1",
          "EPSCREW_2",
          "EPSCREW_3",
          "EPSCREW_4",
          "EPSCREW_5",
          "EPSCREW_6",
          "EPSCREW_7",
          "EPSCREW_8",
          "EPSCREW_9",
          "EPSCREW_10",
          "EPSCREW_11",
          "EPSCREW_12",
          "EPSCREW_13",
          "EPSCREW_14",
          "EPSCREW_15",
          "EPSCREW_16",
          "EPSCREW_17",
          "EPSCREW_18",
          "EPSCREW_19",
          "EPSCREW_20",
          "SBSCREW_1",
          "SBSCREW_2",
          "SBSCREW_3",
          "SBSCREW_4"
        ],
        "about": "MOLD_AXIS"
      }
    },
    {
      "id": 237,
      "symbol": "d11",
      "value": 0.0,
      "feature": 31
    },
    {
      "id": 238,
      "symbol": "d12",
      "value": 150.0,
      "feature": 35,
      "drives": {
        "datum": "HALF_SPAN",
        "along": "+y"
      }
    },
    {
      "id": 239,
      "symbol": "d13",
      "value": 100.0,
      "feature": 37,
      "drives": {
        "datum": "GP_1",
        "along": "+x"
      }
    },
    {
      "id": 240,
      "symbol": "d14",
      "value": 125.0,
      "feature": 37,
      "drives": {
        "datum": "GP_1",
        "along": "+y"
      }
    },
    {
      "id": 241,
      "symbol": "d15",
      "value": 100.0,
      "feature": 39,
      "drives": {
        "datum": "GP_2",
        "along": "-x"
      }
    },
    {
      "id": 242,
      "symbol": "d16",
      "value": 125.0,
      "feature": 39,
      "drives": {
        "datum": "GP_2",
        "along": "+y"
      }
    },
    {
      "id": 243,
      "symbol": "d17",
      "value": 100.0,
      "feature": 101,
      "drives": {
        "datum": "GP_3",
        "along": "-x"
      }
    },
    {
      "id": 244,
      "symbol": "d18",
      "value": 125.0,
      "feature": 101,
      "drives": {
        "datum": "GP_3",
        "along": "-y"
      }
    },
    {
      "id": 245,
      "symbol": "d19",
      "value": 100.0,
      "feature": 103,
      "drives": {
        "datum": "GP_4",
        "along": "+x"
      }
    },
    {
      "id": 246,
      "symbol": "d20",
      "value": 125.0,
      "feature": 103,
      "drives": {
        "datum": "GP_4",
        "along": "-y"
      }
    },
    {
      "id": 247,
      "symbol": "d21",
      "value": 90.0,
      "feature": 105,
      "drives": {
        "datum": "SP_1",
        "along": "+x"
      }
    },
    {
      "id": 248,
      "symbol": "d22",
      "value": 110.0,
      "feature": 105,
      "drives": {
        "datum": "SP_1",
        "along": "+y"
      }
    },
    {
      "id": 249,
      "symbol": "d23",
      "value": 90.0,
      "feature": 107,
      "drives": {
        "datum": "SP_2",
        "along": "-x"
      }
    },
    {
      "id": 250,
      "symbol": "d24",
      "value": 110.0,
      "feature": 107,
      "drives": {
        "datum": "SP_2",
        "along": "+y"
      }
    },
    {
      "id": 251,
      "symbol": "d25",
      "value": 90.0,
      "feature": 109,
      "drives": {
        "datum": "SP_3",
        "along": "-x"
      }
    },
    {
      "id": 252,
      "symbol": "d26",
      "value": 110.0,
      "feature": 109,
      "drives": {
        "datum": "SP_3",
        "along": "-y"
      }
    },
    {
      "id": 253,
      "symbol": "d27",
      "value": 90.0,
      "feature": 111,
      "drives": {
        "datum": "SP_4",
        "along": "+x"
      }
    },
    {
      "id": 254,
      "symbol": "d28",
      "value": 110.0,
      "feature": 111,
      "drives": {
        "datum": "SP_4",
        "along": "-y"
      }
    },
    {
      "id": 255,
      "symbol": "d29",
      "value": 60.0,
      "feature": 113,
      "drives": {
        "datum": "RP_1",
        "along": "+x"
      }
    },
    {
      "id": 256,
      "symbol": "d30",
      "value": 120.0,
      "feature": 113,
      "drives": {
        "datum": "RP_1",
        "along": "+y"
      }
    },
    {
      "id": 257,
      "symbol": "d31",
      "value": 60.0,
      "feature": 115,
      "drives": {
        "datum": "RP_2",
        "along": "-x"
      }
    },
    {
      "id": 258,
      "symbol": "d32",
      "value": 120.0,
      "feature": 115,
      "drives": {
        "datum": "RP_2",
        "along": "+y"
      }
    },
    {
      "id": 259,
      "symbol": "d33",
      "value": 60.0,
      "feature": 117,
      "drives": {
        "datum": "RP_3",
        "along": "-x"
      }
    },
    {
      "id": 260,
      "symbol": "d34",
      "value": 120.0,
      "feature": 117,
      "drives": {
        "datum": "RP_3",
        "along": "-y"
      }
    },
    {
      "id": 261,
      "symbol": "d35",
      "value": 60.0,
      "feature": 119,
      "drives": {
        "datum": "RP_4",
        "along": "+x"
      }
    },
    {
      "id": 262,
      "symbol": "d36",
      "value": 120.0,
      "feature": 119,
      "drives": {
        "datum": "RP_4",
        "along": "-y"
      }
    },
    {
      "id": 263,
      "symbol": "d37",
      "value": 60.0,
      "feature": 121,
      "drives": {
        "datum": "RP_5",
        "along": "+x"
      }
    },
    {
      "id": 264,
      "symbol": "d38",
      "value": 0.0,
      "feature": 121,
      "drives": {
        "datum": "RP_5",
        "along": "+y"
      }
    },
    {
      "id": 265,
      "symbol": "d39",
      "value": 60.0,
      "feature": 123,
      "drives": {
        "datum": "RP_6",
        "along": "-x"
      }
    },
    {
      "id": 266,
      "symbol": "d40",
      "value": 0.0,
      "feature": 123,
      "drives": {
        "datum": "RP_6",
        "along": "-y"
      }
    },
    {
      "id": 267,
      "symbol": "d41",
      "value": 40.0,
      "feature": 125,
      "drives": {
        "datum": "EGP_1",
        "along": "+x"
      }
    },
    {
      "id": 268,
      "symbol": "d42",
      "value": 100.0,
      "feature": 125,
      "drives": {
        "datum": "EGP_1",
        "along": "+y"
      }
    },
    {
      "id": 269,
      "symbol": "d43",
      "value": 40.0,
      "feature": 127,
      "drives": {
        "datum": "EGP_2",
        "along": "-x"
      }
    },
    {
      "id": 270,
      "symbol": "d44",
      "value": 100.0,
      "feature": 127,
      "drives": {
        "datum": "EGP_2",
        "along": "-y"
      }
    },
    {
      "id": 271,
      "symbol": "d45",
      "value": 40.0,
      "feature": 129,
      "drives": {
        "datum": "EGP_3",
        "along": "-x"
      }
    },
    {
      "id": 272,
      "symbol": "d46",
      "value": 100.0,
      "feature": 129,
      "drives": {
        "datum": "EGP_3",
        "along": "+y"
      }
    },
    {
      "id": 273,
      "symbol": "d47",
      "value": 40.0,
      "feature": 131,
      "drives": {
        "datum": "EGP_4",
        "along": "+x"
      }
    },
    {
      "id": 274,
      "symbol": "d48",
      "value": 100.0,
      "feature": 131,
      "drives": {
        "datum": "EGP_4",
        "along": "-y"
      }
    },
    {
      "id": 275,
      "symbol": "d49",
      "value": 40.0,
      "feature": 133,
      "drives": {
        "datum": "EGP_5",
        "along": "+x"
      }
    },
    {
      "id": 276,
      "symbol": "d50",
      "value": 0.0,
      "feature": 133,
      "drives": {
        "datum": "EGP_5",
        "along": "+y"
      }
    },
    {
      "id": 277,
      "symbol": "d51",
      "value": 40.0,
      "feature": 135,
      "drives": {
        "datum": "EGP_6",
        "along": "-x"
      }
    },
    {
      "id": 278,
      "symbol": "d52",
      "value": 0.0,
      "feature": 135,
      "drives": {
        "datum": "EGP_6",
        "along": "-y"
      }
    },
    {
      "id": 279,
      "symbol": "d53",
      "value": 85.0,
      "feature": 137,
      "drives": {
        "datum": "SCREWR_1",
        "along": "+x"
      }
    },
    {
      "id": 280,
      "symbol": "d54",
      "value": 25.0,
      "feature": 137,
      "drives": {
        "datum": "SCREWR_1",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 281,
      "symbol": "d55",
      "value": 85.0,
      "feature": 157,
      "drives": {
        "datum": "SCREWL_1",
        "along": "-x"
      }
    },
    {
      "id": 282,
      "symbol": "d56",
      "value": 25.0,
      "feature": 157,
      "drives": {
        "datum": "SCREWL_1",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 283,
      "symbol": "d57",
      "value": 85.0,
      "feature": 159,
      "drives": {
        "datum": "SCREWL_2",
        "along": "-x"
      }
    },
    {
      "id": 284,
      "symbol": "d58",
      "value": 50.0,
      "feature": 159,
      "drives": {
        "datum": "SCREWL_2",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 285,
      "symbol": "d59",
      "value": 85.0,
      "feature": 139,
      "drives": {
        "datum": "SCREWR_2",
        "along": "+x"
      }
    },
    {
      "id": 286,
      "symbol": "d60",
      "value": 50.0,
      "feature": 139,
      "drives": {
        "datum": "SCREWR_2",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 287,
      "symbol": "d61",
      "value": 85.0,
      "feature": 141,
      "drives": {
        "datum": "SCREWR_3",
        "along": "+x"
      }
    },
    {
      "id": 288,
      "symbol": "d62",
      "value": 75.0,
      "feature": 141,
      "drives": {
        "datum": "SCREWR_3",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 289,
      "symbol": "d63",
      "value": 85.0,
      "feature": 161,
      "drives": {
        "datum": "SCREWL_3",
        "along": "-x"
      }
    },
    {
      "id": 290,
      "symbol": "d64",
      "value": 75.0,
      "feature": 161,
      "drives": {
        "datum": "SCREWL_3",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 291,
      "symbol": "d65",
      "value": 85.0,
      "feature": 143,
      "drives": {
        "datum": "SCREWR_4",
        "along": "+x"
      }
    },
    {
      "id": 292,
      "symbol": "d66",
      "value": 100.0,
      "feature": 143,
      "drives": {
        "datum": "SCREWR_4",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 293,
      "symbol": "d67",
      "value": 85.0,
      "feature": 163,
      "drives": {
        "datum": "SCREWL_4",
        "along": "-x"
      }
    },
    {
      "id": 294,
      "symbol": "d68",
      "value": 100.0,
      "feature": 163,
      "drives": {
        "datum": "SCREWL_4",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 295,
      "symbol": "d69",
      "value": 85.0,
      "feature": 145,
      "drives": {
        "datum": "SCREWR_5",
        "along": "+x"
      }
    },
    {
      "id": 296,
      "symbol": "d70",
      "value": 125.0,
      "feature": 145,
      "drives": {
        "datum": "SCREWR_5",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 297,
      "symbol": "d71",
      "value": 85.0,
      "feature": 165,
      "drives": {
        "datum": "SCREWL_5",
        "along": "-x"
      }
    },
    {
      "id": 298,
      "symbol": "d72",
      "value": 125.0,
      "feature": 165,
      "drives": {
        "datum": "SCREWL_5",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 299,
      "symbol": "d73",
      "value": 85.0,
      "feature": 147,
      "drives": {
        "datum": "SCREWR_6",
        "along": "+x"
      }
    },
    {
      "id": 300,
      "symbol": "d74",
      "value": 150.0,
      "feature": 147,
      "drives": {
        "datum": "SCREWR_6",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 301,
      "symbol": "d75",
      "value": 85.0,
      "feature": 167,
      "drives": {
        "datum": "SCREWL_6",
        "along": "-x"
      }
    },
    {
      "id": 302,
      "symbol": "d76",
      "value": 150.0,
      "feature": 167,
      "drives": {
        "datum": "SCREWL_6",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 303,
      "symbol": "d77",
      "value": 85.0,
      "feature": 149,
      "drives": {
        "datum": "SCREWR_7",
        "along": "+x"
      }
    },
    {
      "id": 304,
      "symbol": "d78",
      "value": 175.0,
      "feature": 149,
      "drives": {
        "datum": "SCREWR_7",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 305,
      "symbol": "d79",
      "value": 85.0,
      "feature": 169,
      "drives": {
        "datum": "SCREWL_7",
        "along": "-x"
      }
    },
    {
      "id": 306,
      "symbol": "d80",
      "value": 175.0,
      "feature": 169,
      "drives": {
        "datum": "SCREWL_7",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 307,
      "symbol": "d81",
      "value": 85.0,
      "feature": 151,
      "drives": {
        "datum": "SCREWR_8",
        "along": "+x"
      }
    },
    {
      "id": 308,
      "symbol": "d82",
      "value": 200.0,
      "feature": 151,
      "drives": {
        "datum": "SCREWR_8",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 309,
      "symbol": "d83",
      "value": 85.0,
      "feature": 171,
      "drives": {
        "datum": "SCREWL_8",
        "along": "-x"
      }
    },
    {
      "id": 310,
      "symbol": "d84",
      "value": 200.0,
      "feature": 171,
      "drives": {
        "datum": "SCREWL_8",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 311,
      "symbol": "d85",
      "value": 85.0,
      "feature": 153,
      "drives": {
        "datum": "SCREWR_9",
        "along": "+x"
      }
    },
    {
      "id": 312,
      "symbol": "d86",
      "value": 225.0,
      "feature": 153,
      "drives": {
        "datum": "SCREWR_9",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 313,
      "symbol": "d87",
      "value": 85.0,
      "feature": 173,
      "drives": {
        "datum": "SCREWL_9",
        "along": "-x"
      }
    },
    {
      "id": 314,
      "symbol": "d88",
      "value": 225.0,
      "feature": 173,
      "drives": {
        "datum": "SCREWL_9",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 315,
      "symbol": "d89",
      "value": 85.0,
      "feature": 155,
      "drives": {
        "datum": "SCREWR_10",
        "along": "+x"
      }
    },
    {
      "id": 316,
      "symbol": "d90",
      "value": 250.0,
      "feature": 155,
      "drives": {
        "datum": "SCREWR_10",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 317,
      "symbol": "d91",
      "value": 85.0,
      "feature": 175,
      "drives": {
        "datum": "SCREWL_10",
        "along": "-x"
      }
    },
    {
      "id": 318,
      "symbol": "d92",
      "value": 250.0,
      "feature": 175,
      "drives": {
        "datum": "SCREWL_10",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 319,
      "symbol": "d93",
      "value": 50.0,
      "feature": 177,
      "drives": {
        "datum": "EPSCREW_1",
        "along": "+x"
      }
    },
    {
      "id": 320,
      "symbol": "d94",
      "value": 25.0,
      "feature": 177,
      "drives": {
        "datum": "EPSCREW_1",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 321,
      "symbol": "d95",
      "value": 50.0,
      "feature": 179,
      "drives": {
        "datum": "EPSCREW_2",
        "along": "-x"
      }
    },
    {
      "id": 322,
      "symbol": "d96",
      "value": 25.0,
      "feature": 179,
      "drives": {
        "datum": "EPSCREW_2",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 323,
      "symbol": "d97",
      "value": 50.0,
      "feature": 181,
      "drives": {
        "datum": "EPSCREW_3",
        "along": "-x"
      }
    },
    {
      "id": 324,
      "symbol": "d98",
      "value": 45.0,
      "feature": 181,
      "drives": {
        "datum": "EPSCREW_3",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 325,
      "symbol": "d99",
      "value": 50.0,
      "feature": 183,
      "drives": {
        "datum": "EPSCREW_4",
        "along": "+x"
      }
    },
    {
      "id": 326,
      "symbol": "d100",
      "value": 45.0,
      "feature": 183,
      "drives": {
        "datum": "EPSCREW_4",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 327,
      "symbol": "d101",
      "value": 50.0,
      "feature": 185,
      "drives": {
        "datum": "EPSCREW_5",
        "along": "+x"
      }
    },
    {
      "id": 328,
      "symbol": "d102",
      "value": 65.0,
      "feature": 185,
      "drives": {
        "datum": "EPSCREW_5",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 329,
      "symbol": "d103",
      "value": 50.0,
      "feature": 187,
      "drives": {
        "datum": "EPSCREW_6",
        "along": "-x"
      }
    },
    {
      "id": 330,
      "symbol": "d104",
      "value": 65.0,
      "feature": 187,
      "drives": {
        "datum": "EPSCREW_6",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 331,
      "symbol": "d105",
      "value": 50.0,
      "feature": 189,
      "drives": {
        "datum": "EPSCREW_7",
        "along": "+x"
      }
    },
    {
      "id": 332,
      "symbol": "d106",
      "value": 85.0,
      "feature": 189,
      "drives": {
        "datum": "EPSCREW_7",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 333,
      "symbol": "d107",
      "value": 50.0,
      "feature": 191,
      "drives": {
        "datum": "EPSCREW_8",
        "along": "-x"
      }
    },
    {
      "id": 334,
      "symbol": "d108",
      "value": 85.0,
      "feature": 191,
      "drives": {
        "datum": "EPSCREW_8",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 335,
      "symbol": "d109",
      "value": 50.0,
      "feature": 193,
      "drives": {
        "datum": "EPSCREW_9",
        "along": "+x"
      }
    },
    {
      "id": 336,
      "symbol": "d110",
      "value": 105.0,
      "feature": 193,
      "drives": {
        "datum": "EPSCREW_9",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 337,
      "symbol": "d111",
      "value": 50.0,
      "feature": 195,
      "drives": {
        "datum": "EPSCREW_10",
        "along": "-x"
      }
    },
    {
      "id": 338,
      "symbol": "d112",
      "value": 105.0,
      "feature": 195,
      "drives": {
        "datum": "EPSCREW_10",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 339,
      "symbol": "d113",
      "value": 50.0,
      "feature": 197,
      "drives": {
        "datum": "EPSCREW_11",
        "along": "+x"
      }
    },
    {
      "id": 340,
      "symbol": "d114",
      "value": 125.0,
      "feature": 197,
      "drives": {
        "datum": "EPSCREW_11",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 341,
      "symbol": "d115",
      "value": 50.0,
      "feature": 199,
      "drives": {
        "datum": "EPSCREW_12",
        "along": "-x"
      }
    },
    {
      "id": 342,
      "symbol": "d116",
      "value": 125.0,
      "feature": 199,
      "drives": {
        "datum": "EPSCREW_12",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 343,
      "symbol": "d117",
      "value": 50.0,
      "feature": 201,
      "drives": {
        "datum": "EPSCREW_13",
        "along": "+x"
      }
    },
    {
      "id": 344,
      "symbol": "d118",
      "value": 145.0,
      "feature": 201,
      "drives": {
        "datum": "EPSCREW_13",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 345,
      "symbol": "d119",
      "value": 50.0,
      "feature": 203,
      "drives": {
        "datum": "EPSCREW_14",
        "along": "-x"
      }
    },
    {
      "id": 346,
      "symbol": "d120",
      "value": 145.0,
      "feature": 203,
      "drives": {
        "datum": "EPSCREW_14",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 347,
      "symbol": "d121",
      "value": 50.0,
      "feature": 205,
      "drives": {
        "datum": "EPSCREW_15",
        "along": "+x"
      }
    },
    {
      "id": 348,
      "symbol": "d122",
      "value": 165.0,
      "feature": 205,
      "drives": {
        "datum": "EPSCREW_15",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 349,
      "symbol": "d123",
      "value": 50.0,
      "feature": 207,
      "drives": {
        "datum": "EPSCREW_16",
        "along": "-x"
      }
    },
    {
      "id": 350,
      "symbol": "d124",
      "value": 165.0,
      "feature": 207,
      "drives": {
        "datum": "EPSCREW_16",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 351,
      "symbol": "d125",
      "value": 50.0,
      "feature": 209,
      "drives": {
        "datum": "EPSCREW_17",
        "along": "+x"
      }
    },
    {
      "id": 352,
      "symbol": "d126",
      "value": 185.0,
      "feature": 209,
      "drives": {
        "datum": "EPSCREW_17",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 353,
      "symbol": "d127",
      "value": 50.0,
      "feature": 211,
      "drives": {
        "datum": "EPSCREW_18",
        "along": "-x"
      }
    },
    {
      "id": 354,
      "symbol": "d128",
      "value": 185.0,
      "feature": 211,
      "drives": {
        "datum": "EPSCREW_18",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 355,
      "symbol": "d129",
      "value": 50.0,
      "feature": 213,
      "drives": {
        "datum": "EPSCREW_19",
        "along": "+x"
      }
    },
    {
      "id": 356,
      "symbol": "d130",
      "value": 205.0,
      "feature": 213,
      "drives": {
        "datum": "EPSCREW_19",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 357,
      "symbol": "d131",
      "value": 50.0,
      "feature": 215,
      "drives": {
        "datum": "EPSCREW_20",
        "along": "-x"
      }
    },
    {
      "id": 358,
      "symbol": "d132",
      "value": 205.0,
      "feature": 215,
      "drives": {
        "datum": "EPSCREW_20",
        "along": "-y",
        "from": "HALF_SPAN"
      }
    },
    {
      "id": 359,
      "symbol": "d133",
      "value": 101.5,
      "feature": 217,
      "drives": {
        "datum": "SBSCREW_1",
        "along": "+x"
      }
    },
    {
      "id": 360,
      "symbol": "d134",
      "value": 130.0,
      "feature": 217,
      "drives": {
        "datum": "SBSCREW_1",
        "along": "+y"
      }
    },
    {
      "id": 361,
      "symbol": "d135",
      "value": 101.5,
      "feature": 219,
      "drives": {
        "datum": "SBSCREW_2",
        "along": "-x"
      }
    },
    {
      "id": 362,
      "symbol": "d136",
      "value": 130.0,
      "feature": 219,
      "drives": {
        "datum": "SBSCREW_2",
        "along": "+y"
      }
    },
    {
      "id": 363,
      "symbol": "d137",
      "value": 101.5,
      "feature": 221,
      "drives": {
        "datum": "SBSCREW_3",
        "along": "-x"
      }
    },
    {
      "id": 364,
      "symbol": "d138",
      "value": 130.0,
      "feature": 221,
      "drives": {
        "datum": "SBSCREW_3",
        "along": "-y"
      }
    },
    {
      "id": 365,
      "symbol": "d139",
      "value": 101.5,
      "feature": 223,
      "drives": {
        "datum": "SBSCREW_4",
        "along": "+x"
      }
    },
    {
      "id": 366,
      "symbol": "d140",
      "value": 130.0,
      "feature": 223,
      "drives": {
        "datum": "SBSCREW_4",
        "along": "-y"
      }
    },
    {
      "id": 367,
      "symbol": "d142",
      "value": 0.0,
      "feature": 29,
      "drives": {
        "datum": "ADTM10",
        "along": "-z",
        "from": "BTOP"
      }
    }
  ],
  "relations": [
    "d142 = if(d7 > 0, d1 - d141, d9)"
  ]
}
