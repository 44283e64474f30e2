{
  "format": "tarnis-model 1",
  "name": "cavity_comp",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "Cavity_Comp"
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
          "name": "GBUSH1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "GBUSH2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "GBUSH3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "GBUSH4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW5_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW6_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW7_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW8_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW9_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW10_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW11_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW12_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW13_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW14_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW15_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW16_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW17_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW18_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW19_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW20_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SCREW_COUNT",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPIN1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPIN2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPIN3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPIN4_ID",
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
          "name": "SP_STRBUSH1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SP_STRBUSH2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SP_STRBUSH3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SP_STRBUSH4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPCOLLAR1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPCOLLAR2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPCOLLAR3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "SPCOLLAR4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "PULLERA1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "PULLERA2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "PULLERA3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "PULLERA4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "PULLERB1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "PULLERB2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "PULLERB3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "PULLERB4_ID",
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
          "name": "HRGPIN1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "HRGPIN2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "HRGPIN3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "HRGPIN4_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "HRGBUSH1_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "HRGBUSH2_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "HRGBUSH3_ID",
          "type": "string",
          "value": "0"
        },
        {
          "name": "HRGBUSH4_ID",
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
      "name": "ADTM1",
      "items": [
        {
          "id": 10,
          "type": "surface",
          "name": "ADTM1",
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
      "id": 11,
      "type": "datum_plane",
      "name": "ADTM2",
      "items": [
        {
          "id": 12,
          "type": "surface",
          "name": "ADTM2",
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
      "type": "datum_plane",
      "name": "ADTM3",
      "items": [
        {
          "id": 14,
          "type": "surface",
          "name": "ADTM3",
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
      "id": 15,
      "type": "datum_plane",
      "name": "ADTM4",
      "items": [
        {
          "id": 16,
          "type": "surface",
          "name": "ADTM4",
          "surface": "plane",
          "origin": [
            0,
            0,
            75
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
      "name": "ADTM5",
      "items": [
        {
          "id": 18,
          "type": "surface",
          "name": "ADTM5",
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
      "id": 19,
      "type": "datum_plane",
      "name": "ADTM6",
      "items": [
        {
          "id": 20,
          "type": "surface",
          "name": "ADTM6",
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
      "id": 21,
      "type": "datum_plane",
      "name": "ADTM7",
      "items": [
        {
          "id": 22,
          "type": "surface",
          "name": "ADTM7",
          "surface": "plane",
          "origin": [
            0,
            0,
            -125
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
      "name": "HALF_LENGTH",
      "items": [
        {
          "id": 24,
          "type": "surface",
          "name": "HALF_LENGTH",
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
      "id": 25,
      "type": "datum_axis",
      "name": "GP_1",
      "items": [
        {
          "id": 26,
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
      "id": 27,
      "type": "datum_axis",
      "name": "GP_2",
      "items": [
        {
          "id": 28,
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
      "id": 29,
      "type": "datum_axis",
      "name": "GP_3",
      "items": [
        {
          "id": 30,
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
      "id": 31,
      "type": "datum_axis",
      "name": "GP_4",
      "items": [
        {
          "id": 32,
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
      "id": 33,
      "type": "datum_axis",
      "name": "SP_1",
      "items": [
        {
          "id": 34,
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
      "id": 35,
      "type": "datum_axis",
      "name": "SP_2",
      "items": [
        {
          "id": 36,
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
      "id": 37,
      "type": "datum_axis",
      "name": "SP_3",
      "items": [
        {
          "id": 38,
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
      "id": 39,
      "type": "datum_axis",
      "name": "SP_4",
      "items": [
        {
          "id": 100,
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
      "id": 101,
      "type": "datum_axis",
      "name": "SCREW_1",
      "items": [
        {
          "id": 102,
          "type": "axis",
          "name": "SCREW_1",
          "origin": [
            105,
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
      "id": 103,
      "type": "datum_axis",
      "name": "SCREW_2",
      "items": [
        {
          "id": 104,
          "type": "axis",
          "name": "SCREW_2",
          "origin": [
            -105,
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
      "id": 105,
      "type": "datum_axis",
      "name": "SCREW_3",
      "items": [
        {
          "id": 106,
          "type": "axis",
          "name": "SCREW_3",
          "origin": [
            -105,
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
      "id": 107,
      "type": "datum_axis",
      "name": "SCREW_4",
      "items": [
        {
          "id": 108,
          "type": "axis",
          "name": "SCREW_4",
          "origin": [
            105,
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
      "id": 109,
      "type": "datum_axis",
      "name": "SCREW_5",
      "items": [
        {
          "id": 110,
          "type": "axis",
          "name": "SCREW_5",
          "origin": [
            105,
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
      "id": 111,
      "type": "datum_axis",
      "name": "SCREW_6",
      "items": [
        {
          "id": 112,
          "type": "axis",
          "name": "SCREW_6",
          "origin": [
            -105,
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
      "id": 113,
      "type": "datum_axis",
      "name": "SCREW_7",
      "items": [
        {
          "id": 114,
          "type": "axis",
          "name": "SCREW_7",
          "origin": [
            105,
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
      "id": 115,
      "type": "datum_axis",
      "name": "SCREW_8",
      "items": [
        {
          "id": 116,
          "type": "axis",
          "name": "SCREW_8",
          "origin": [
            -105,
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
      "id": 117,
      "type": "datum_axis",
      "name": "SCREW_9",
      "items": [
        {
          "id": 118,
          "type": "axis",
          "name": "SCREW_9",
          "origin": [
            105,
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
      "id": 119,
      "type": "datum_axis",
      "name": "SCREW_10",
      "items": [
        {
          "id": 120,
          "type": "axis",
          "name": "SCREW_10",
          "origin": [
            -105,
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
      "id": 121,
      "type": "datum_axis",
      "name": "SCREW_11",
      "items": [
        {
          "id": 122,
          "type": "axis",
          "name": "SCREW_11",
          "origin": [
            105,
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
      "name": "SCREW_12",
      "items": [
        {
          "id": 124,
          "type": "axis",
          "name": "SCREW_12",
          "origin": [
            -105,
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
      "name": "SCREW_13",
      "items": [
        {
          "id": 126,
          "type": "axis",
          "name": "SCREW_13",
          "origin": [
            105,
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
      "id": 127,
      "type": "datum_axis",
      "name": "SCREW_14",
      "items": [
        {
          "id": 128,
          "type": "axis",
          "name": "SCREW_14",
          "origin": [
            -105,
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
      "id": 129,
      "type": "datum_axis",
      "name": "SCREW_15",
      "items": [
        {
          "id": 130,
          "type": "axis",
          "name": "SCREW_15",
          "origin": [
            105,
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
      "id": 131,
      "type": "datum_axis",
      "name": "SCREW_16",
      "items": [
        {
          "id": 132,
          "type": "axis",
          "name": "SCREW_16",
          "origin": [
            -105,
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
      "id": 133,
      "type": "datum_axis",
      "name": "SCREW_17",
      "items": [
        {
          "id": 134,
          "type": "axis",
          "name": "SCREW_17",
          "origin": [
            105,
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
      "id": 135,
      "type": "datum_axis",
      "name": "SCREW_18",
      "items": [
        {
          "id": 136,
          "type": "axis",
          "name": "SCREW_18",
          "origin": [
            -105,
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
      "id": 137,
      "type": "datum_axis",
      "name": "SCREW_19",
      "items": [
        {
          "id": 138,
          "type": "axis",
          "name": "SCREW_19",
          "origin": [
            105,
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
      "id": 139,
      "type": "datum_axis",
      "name": "SCREW_20",
      "items": [
        {
          "id": 140,
          "type": "axis",
          "name": "SCREW_20",
          "origin": [
            -105,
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
      "id": 141,
      "type": "datum_axis",
      "name": "PULLER_A1",
      "items": [
        {
          "id": 142,
          "type": "axis",
          "name": "PULLER_A1",
          "origin": [
            70,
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
      "id": 143,
      "type": "datum_axis",
      "name": "PULLER_A2",
      "items": [
        {
          "id": 144,
          "type": "axis",
          "name": "PULLER_A2",
          "origin": [
            -70,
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
      "id": 145,
      "type": "datum_axis",
      "name": "PULLER_A3",
      "items": [
        {
          "id": 146,
          "type": "axis",
          "name": "PULLER_A3",
          "origin": [
            -70,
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
      "id": 147,
      "type": "datum_axis",
      "name": "PULLER_A4",
      "items": [
        {
          "id": 148,
          "type": "axis",
          "name": "PULLER_A4",
          "origin": [
            70,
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
      "id": 149,
      "type": "datum_axis",
      "name": "PULLER_B1",
      "items": [
        {
          "id": 150,
          "type": "axis",
          "name": "PULLER_B1",
          "origin": [
            60,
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
      "id": 151,
      "type": "datum_axis",
      "name": "PULLER_B2",
      "items": [
        {
          "id": 152,
          "type": "axis",
          "name": "PULLER_B2",
          "origin": [
            -60,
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
      "id": 153,
      "type": "datum_axis",
      "name": "PULLER_B3",
      "items": [
        {
          "id": 154,
          "type": "axis",
          "name": "PULLER_B3",
          "origin": [
            -60,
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
      "id": 155,
      "type": "datum_axis",
      "name": "PULLER_B4",
      "items": [
        {
          "id": 156,
          "type": "axis",
          "name": "PULLER_B4",
          "origin": [
            60,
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
      "id": 157,
      "type": "datum_axis",
      "name": "HRGP_1",
      "items": [
        {
          "id": 158,
          "type": "axis",
          "name": "HRGP_1",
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
      "id": 159,
      "type": "datum_axis",
      "name": "HRGP_2",
      "items": [
        {
          "id": 160,
          "type": "axis",
          "name": "HRGP_2",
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
      "id": 161,
      "type": "datum_axis",
      "name": "HRGP_3",
      "items": [
        {
          "id": 162,
          "type": "axis",
          "name": "HRGP_3",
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
      "id": 163,
      "type": "datum_axis",
      "name": "HRGP_4",
      "items": [
        {
          "id": 164,
          "type": "axis",
          "name": "HRGP_4",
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
      "id": 97,
      "type": "datum_plane",
      "name": "A_FACE",
      "items": [
        {
          "id": 98,
          "type": "surface",
          "name": "A_FACE",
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
    }
  ],
  "dimensions": [
    {
      "id": 99,
      "symbol": "d88",
      "value": 0.0,
      "feature": 97,
      "drives": {
        "datum": "A_FACE",
        "along": "+z"
      }
    },
    {
      "id": 165,
      "symbol": "d0",
      "value": 50.0,
      "feature": 9,
      "drives": {
        "datum": "ADTM1",
        "along": "+z"
      }
    },
    {
      "id": 166,
      "symbol": "d1",
      "value": 50.0,
      "feature": 11,
      "drives": {
        "datum": "ADTM2",
        "along": "+z"
      }
    },
    {
      "id": 167,
      "symbol": "d2",
      "value": 50.0,
      "feature": 13,
      "drives": {
        "datum": "ADTM3",
        "along": "+z"
      }
    },
    {
      "id": 168,
      "symbol": "d3",
      "value": 75.0,
      "feature": 15,
      "drives": {
        "datum": "ADTM4",
        "along": "+z"
      }
    },
    {
      "id": 169,
      "symbol": "d4",
      "value": 0.0,
      "feature": 17,
      "drives": {
        "datum": "ADTM5",
        "along": "+z",
        "from": "A_FACE"
      }
    },
    {
      "id": 170,
      "symbol": "d5",
      "value": 150.0,
      "feature": 23,
      "drives": {
        "datum": "HALF_LENGTH",
        "along": "+y"
      }
    },
    {
      "id": 171,
      "symbol": "d6",
      "value": 200.0,
      "feature": 21,
      "drives": {
        "datum": "ADTM7",
        "along": "-z",
        "from": "ADTM4"
      }
    },
    {
      "id": 172,
      "symbol": "d7",
      "value": 0.0,
      "feature": 19,
      "drives": {
        "datum": "ADTM6",
        "along": "+z"
      }
    },
    {
      "id": 173,
      "symbol": "d8",
      "value": 100.0,
      "feature": 25,
      "drives": {
        "datum": "GP_1",
        "along": "+x"
      }
    },
    {
      "id": 174,
      "symbol": "d9",
      "value": 125.0,
      "feature": 25,
      "drives": {
        "datum": "GP_1",
        "along": "+y"
      }
    },
    {
      "id": 175,
      "symbol": "d10",
      "value": 100.0,
      "feature": 27,
      "drives": {
        "datum": "GP_2",
        "along": "-x"
      }
    },
    {
      "id": 176,
      "symbol": "d11",
      "value": 125.0,
      "feature": 27,
      "drives": {
        "datum": "GP_2",
        "along": "+y"
      }
    },
    {
      "id": 177,
      "symbol": "d12",
      "value": 100.0,
      "feature": 29,
      "drives": {
        "datum": "GP_3",
        "along": "-x"
      }
    },
    {
      "id": 178,
      "symbol": "d13",
      "value": 125.0,
      "feature": 29,
      "drives": {
        "datum": "GP_3",
        "along": "-y"
      }
    },
    {
      "id": 179,
      "symbol": "d14",
      "value": 100.0,
      "feature": 31,
      "drives": {
        "datum": "GP_4",
        "along": "+x"
      }
    },
    {
      "id": 180,
      "symbol": "d15",
      "value": 125.0,
      "feature": 31,
      "drives": {
        "datum": "GP_4",
        "along": "-y"
      }
    },
    {
      "id": 181,
      "symbol": "d16",
      "value": 90.0,
      "feature": 33,
      "drives": {
        "datum": "SP_1",
        "along": "+x"
      }
    },
    {
      "id": 182,
      "symbol": "d17",
      "value": 110.0,
      "feature": 33,
      "drives": {
        "datum": "SP_1",
        "along": "+y"
      }
    },
    {
      "id": 183,
      "symbol": "d18",
      "value": 90.0,
      "feature": 35,
      "drives": {
        "datum": "SP_2",
        "along": "-x"
      }
    },
    {
      "id": 184,
      "symbol": "d19",
      "value": 110.0,
      "feature": 35,
      "drives": {
        "datum": "SP_2",
        "along": "+y"
      }
    },
    {
      "id": 185,
      "symbol": "d20",
      "value": 90.0,
      "feature": 37,
      "drives": {
        "datum": "SP_3",
        "along": "-x"
      }
    },
    {
      "id": 186,
      "symbol": "d21",
      "value": 110.0,
      "feature": 37,
      "drives": {
        "datum": "SP_3",
        "along": "-y"
      }
    },
    {
      "id": 187,
      "symbol": "d22",
      "value": 90.0,
      "feature": 39,
      "drives": {
        "datum": "SP_4",
        "along": "+x"
      }
    },
    {
      "id": 188,
      "symbol": "d23",
      "value": 110.0,
      "feature": 39,
      "drives": {
        "datum": "SP_4",
        "along": "-y"
      }
    },
    {
      "id": 189,
      "symbol": "d24",
      "value": 105.0,
      "feature": 101,
      "drives": {
        "datum": "SCREW_1",
        "along": "+x"
      }
    },
    {
      "id": 190,
      "symbol": "d25",
      "value": 25.0,
      "feature": 101,
      "drives": {
        "datum": "SCREW_1",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 191,
      "symbol": "d26",
      "value": 105.0,
      "feature": 103,
      "drives": {
        "datum": "SCREW_2",
        "along": "-x"
      }
    },
    {
      "id": 192,
      "symbol": "d27",
      "value": 25.0,
      "feature": 103,
      "drives": {
        "datum": "SCREW_2",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 193,
      "symbol": "d28",
      "value": 105.0,
      "feature": 105,
      "drives": {
        "datum": "SCREW_3",
        "along": "-x"
      }
    },
    {
      "id": 194,
      "symbol": "d29",
      "value": 50.0,
      "feature": 105,
      "drives": {
        "datum": "SCREW_3",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 195,
      "symbol": "d30",
      "value": 105.0,
      "feature": 107,
      "drives": {
        "datum": "SCREW_4",
        "along": "+x"
      }
    },
    {
      "id": 196,
      "symbol": "d31",
      "value": 50.0,
      "feature": 107,
      "drives": {
        "datum": "SCREW_4",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 197,
      "symbol": "d32",
      "value": 105.0,
      "feature": 109,
      "drives": {
        "datum": "SCREW_5",
        "along": "+x"
      }
    },
    {
      "id": 198,
      "symbol": "d33",
      "value": 75.0,
      "feature": 109,
      "drives": {
        "datum": "SCREW_5",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 199,
      "symbol": "d34",
      "value": 105.0,
      "feature": 111,
      "drives": {
        "datum": "SCREW_6",
        "along": "-x"
      }
    },
    {
      "id": 200,
      "symbol": "d35",
      "value": 75.0,
      "feature": 111,
      "drives": {
        "datum": "SCREW_6",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 201,
      "symbol": "d36",
      "value": 105.0,
      "feature": 113,
      "drives": {
        "datum": "SCREW_7",
        "along": "+x"
      }
    },
    {
      "id": 202,
      "symbol": "d37",
      "value": 100.0,
      "feature": 113,
      "drives": {
        "datum": "SCREW_7",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 203,
      "symbol": "d38",
      "value": 105.0,
      "feature": 115,
      "drives": {
        "datum": "SCREW_8",
        "along": "-x"
      }
    },
    {
      "id": 204,
      "symbol": "d39",
      "value": 100.0,
      "feature": 115,
      "drives": {
        "datum": "SCREW_8",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 205,
      "symbol": "d40",
      "value": 105.0,
      "feature": 117,
      "drives": {
        "datum": "SCREW_9",
        "along": "+x"
      }
    },
    {
      "id": 206,
      "symbol": "d41",
      "value": 125.0,
      "feature": 117,
      "drives": {
        "datum": "SCREW_9",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 207,
      "symbol": "d42",
      "value": 105.0,
      "feature": 119,
      "drives": {
        "datum": "SCREW_10",
        "along": "-x"
      }
    },
    {
      "id": 208,
      "symbol": "d43",
      "value": 125.0,
      "feature": 119,
      "drives": {
        "datum": "SCREW_10",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 209,
      "symbol": "d44",
      "value": 105.0,
      "feature": 121,
      "drives": {
        "datum": "SCREW_11",
        "along": "+x"
      }
    },
    {
      "id": 210,
      "symbol": "d45",
      "value": 150.0,
      "feature": 121,
      "drives": {
        "datum": "SCREW_11",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 211,
      "symbol": "d46",
      "value": 105.0,
      "feature": 123,
      "drives": {
        "datum": "SCREW_12",
        "along": "-x"
      }
    },
    {
      "id": 212,
      "symbol": "d47",
      "value": 150.0,
      "feature": 123,
      "drives": {
        "datum": "SCREW_12",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 213,
      "symbol": "d48",
      "value": 105.0,
      "feature": 125,
      "drives": {
        "datum": "SCREW_13",
        "along": "+x"
      }
    },
    {
      "id": 214,
      "symbol": "d49",
      "value": 175.0,
      "feature": 125,
      "drives": {
        "datum": "SCREW_13",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 215,
      "symbol": "d50",
      "value": 105.0,
      "feature": 127,
      "drives": {
        "datum": "SCREW_14",
        "along": "-x"
      }
    },
    {
      "id": 216,
      "symbol": "d51",
      "value": 175.0,
      "feature": 127,
      "drives": {
        "datum": "SCREW_14",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 217,
      "symbol": "d52",
      "value": 105.0,
      "feature": 129,
      "drives": {
        "datum": "SCREW_15",
        "along": "+x"
      }
    },
    {
      "id": 218,
      "symbol": "d53",
      "value": 200.0,
      "feature": 129,
      "drives": {
        "datum": "SCREW_15",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 219,
      "symbol": "d54",
      "value": 105.0,
      "feature": 131,
      "drives": {
        "datum": "SCREW_16",
        "along": "-x"
      }
    },
    {
      "id": 220,
      "symbol": "d55",
      "value": 200.0,
      "feature": 131,
      "drives": {
        "datum": "SCREW_16",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 221,
      "symbol": "d56",
      "value": 105.0,
      "feature": 133,
      "drives": {
        "datum": "SCREW_17",
        "along": "+x"
      }
    },
    {
      "id": 222,
      "symbol": "d57",
      "value": 225.0,
      "feature": 133,
      "drives": {
        "datum": "SCREW_17",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 223,
      "symbol": "d58",
      "value": 105.0,
      "feature": 135,
      "drives": {
        "datum": "SCREW_18",
        "along": "-x"
      }
    },
    {
      "id": 224,
      "symbol": "d59",
      "value": 225.0,
      "feature": 135,
      "drives": {
        "datum": "SCREW_18",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 225,
      "symbol": "d60",
      "value": 105.0,
      "feature": 137,
      "drives": {
        "datum": "SCREW_19",
        "along": "+x"
      }
    },
    {
      "id": 226,
      "symbol": "d61",
      "value": 250.0,
      "feature": 137,
      "drives": {
        "datum": "SCREW_19",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 227,
      "symbol": "d62",
      "value": 105.0,
      "feature": 139,
      "drives": {
        "datum": "SCREW_20",
        "along": "-x"
      }
    },
    {
      "id": 228,
      "symbol": "d63",
      "value": 250.0,
      "feature": 139,
      "drives": {
        "datum": "SCREW_20",
        "along": "-y",
        "from": "HALF_LENGTH"
      }
    },
    {
      "id": 229,
      "symbol": "d64",
      "value": 70.0,
      "feature": 141,
      "drives": {
        "datum": "PULLER_A1",
        "along": "+x"
      }
    },
    {
      "id": 230,
      "symbol": "d65",
      "value": 130.0,
      "feature": 141,
      "drives": {
        "datum": "PULLER_A1",
        "along": "+y"
      }
    },
    {
      "id": 231,
      "symbol": "d66",
      "value": 70.0,
      "feature": 143,
      "drives": {
        "datum": "PULLER_A2",
        "along": "-x"
      }
    },
    {
      "id": 232,
      "symbol": "d67",
      "value": 130.0,
      "feature": 143,
      "drives": {
        "datum": "PULLER_A2",
        "along": "+y"
      }
    },
    {
      "id": 233,
      "symbol": "d68",
      "value": 70.0,
      "feature": 145,
      "drives": {
        "datum": "PULLER_A3",
        "along": "-x"
      }
    },
    {
      "id": 234,
      "symbol": "d69",
      "value": 130.0,
      "feature": 145,
      "drives": {
        "datum": "PULLER_A3",
        "along": "-y"
      }
    },
    {
      "id": 235,
      "symbol": "d70",
      "value": 70.0,
      "feature": 147,
      "drives": {
        "datum": "PULLER_A4",
        "along": "+x"
      }
    },
    {
      "id": 236,
      "symbol": "d71",
      "value": 130.0,
      "feature": 147,
      "drives": {
        "datum": "PULLER_A4",
        "along": "-y"
      }
    },
    {
      "id": 237,
      "symbol": "d72",
      "value": 60.0,
      "feature": 149,
      "drives": {
        "datum": "PULLER_B1",
        "along": "+x"
      }
    },
    {
      "id": 238,
      "symbol": "d73",
      "value": 130.0,
      "feature": 149,
      "drives": {
        "datum": "PULLER_B1",
        "along": "+y"
      }
    },
    {
      "id": 239,
      "symbol": "d74",
      "value": 60.0,
      "feature": 151,
      "drives": {
        "datum": "PULLER_B2",
        "along": "-x"
      }
    },
    {
      "id": 240,
      "symbol": "d75",
      "value": 130.0,
      "feature": 151,
      "drives": {
        "datum": "PULLER_B2",
        "along": "+y"
      }
    },
    {
      "id": 241,
      "symbol": "d76",
      "value": 60.0,
      "feature": 153,
      "drives": {
        "datum": "PULLER_B3",
        "along": "-x"
      }
    },
    {
      "id": 242,
      "symbol": "d77",
      "value": 130.0,
      "feature": 153,
      "drives": {
        "datum": "PULLER_B3",
        "along": "-y"
      }
    },
    {
      "id": 243,
      "symbol": "d78",
      "value": 60.0,
      "feature": 155,
      "drives": {
        "datum": "PULLER_B4",
        "along": "+x"
      }
    },
    {
      "id": 244,
      "symbol": "d79",
      "value": 130.0,
      "feature": 155,
      "drives": {
        "datum": "PULLER_B4",
        "along": "-y"
      }
    },
    {
      "id": 245,
      "symbol": "d80",
      "value": 100.0,
      "feature": 157,
      "drives": {
        "datum": "HRGP_1",
        "along": "+x"
      }
    },
    {
      "id": 246,
      "symbol": "d81",
      "value": 125.0,
      "feature": 157,
      "drives": {
        "datum": "HRGP_1",
        "along": "+y"
      }
    },
    {
      "id": 247,
      "symbol": "d82",
      "value": 100.0,
      "feature": 159,
      "drives": {
        "datum": "HRGP_2",
        "along": "-x"
      }
    },
    {
      "id": 248,
      "symbol": "d83",
      "value": 125.0,
      "feature": 159,
      "drives": {
        "datum": "HRGP_2",
        "along": "+y"
      }
    },
    {
      "id": 249,
      "symbol": "d84",
      "value": 100.0,
      "feature": 161,
      "drives": {
        "datum": "HRGP_3",
        "along": "-x"
      }
    },
    {
      "id": 250,
      "symbol": "d85",
      "value": 125.0,
      "feature": 161,
      "drives": {
        "datum": "HRGP_3",
        "along": "-y"
      }
    },
    {
      "id": 251,
      "symbol": "d86",
      "value": 100.0,
      "feature": 163,
      "drives": {
        "datum": "HRGP_4",
        "along": "+x"
      }
    },
    {
      "id": 252,
      "symbol": "d87",
      "value": 125.0,
      "feature": 163,
      "drives": {
        "datum": "HRGP_4",
        "along": "-y"
      }
    }
  ]
}
