{
  "format": "tarnis-model 1",
  "name": "moldbase",
  "type": "assembly",
  "parameters": [
    {
      "name": "DESCRIPTION",
      "type": "string",
      "value": "MoldBase"
    },
    {
      "name": "PART_NAME",
      "type": "string",
      "value": "模架"
    }
  ],
  "features": [
    {
      "id": 1,
      "type": "datum_plane",
      "name": "ASM_RIGHT",
      "parameters": [
        {
          "name": "MBTYPE",
          "type": "string",
          "value": ""
        },
        {
          "name": "MBSUPPLIER",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPSUPPLIER",
          "type": "string",
          "value": ""
        },
        {
          "name": "MBWIDTH",
          "type": "string",
          "value": ""
        },
        {
          "name": "MBLENGTH",
          "type": "string",
          "value": ""
        },
        {
          "name": "THICKNESS_A",
          "type": "string",
          "value": ""
        },
        {
          "name": "THICKNESS_B",
          "type": "string",
          "value": ""
        },
        {
          "name": "THICKNESS_SB",
          "type": "string",
          "value": ""
        },
        {
          "name": "WIDTH_SB",
          "type": "string",
          "value": ""
        },
        {
          "name": "CLEARANCE_SB",
          "type": "string",
          "value": ""
        },
        {
          "name": "EJPLATE",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPACEBLOCK",
          "type": "string",
          "value": ""
        },
        {
          "name": "OFFSETSB1",
          "type": "string",
          "value": ""
        },
        {
          "name": "OFFSETSB2",
          "type": "string",
          "value": ""
        },
        {
          "name": "THICKNESS_ERP",
          "type": "string",
          "value": ""
        },
        {
          "name": "THICKNESS_EP",
          "type": "string",
          "value": ""
        },
        {
          "name": "THICKNESS_TP",
          "type": "string",
          "value": ""
        },
        {
          "name": "THICKNESS_BP",
          "type": "string",
          "value": ""
        },
        {
          "name": "RSP_OPEN",
          "type": "string",
          "value": ""
        },
        {
          "name": "THICKNESS_RSP",
          "type": "string",
          "value": ""
        },
        {
          "name": "CLAMPW_X1",
          "type": "string",
          "value": ""
        },
        {
          "name": "CLAMPW_X2",
          "type": "string",
          "value": ""
        },
        {
          "name": "CLAMPW_Y1",
          "type": "string",
          "value": ""
        },
        {
          "name": "CLAMPW_Y2",
          "type": "string",
          "value": ""
        },
        {
          "name": "CLAMPT_CV",
          "type": "string",
          "value": ""
        },
        {
          "name": "CLAMPT_CR",
          "type": "string",
          "value": ""
        },
        {
          "name": "CLEARANCE",
          "type": "string",
          "value": ""
        },
        {
          "name": "SUPPORT_PLT",
          "type": "string",
          "value": ""
        },
        {
          "name": "THICKNESS_SP",
          "type": "string",
          "value": ""
        },
        {
          "name": "OPEN_SP",
          "type": "string",
          "value": ""
        },
        {
          "name": "STR_PLT",
          "type": "string",
          "value": ""
        },
        {
          "name": "THICKNESS_STR",
          "type": "string",
          "value": ""
        },
        {
          "name": "STOP_PIN",
          "type": "string",
          "value": ""
        },
        {
          "name": "THICKNESS_STOPPIN",
          "type": "string",
          "value": ""
        },
        {
          "name": "SBLAYOUT",
          "type": "string",
          "value": ""
        },
        {
          "name": "OFFSETEP_X1",
          "type": "string",
          "value": ""
        },
        {
          "name": "OFFSETEP_X2",
          "type": "string",
          "value": ""
        },
        {
          "name": "OFFSETEP_Y1",
          "type": "string",
          "value": ""
        },
        {
          "name": "OFFSETEP_Y2",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_GPIN",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPINLOCATION",
          "type": "string",
          "value": ""
        },
        {
          "name": "GBUSHTYPE",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPINLENGTH",
          "type": "string",
          "value": ""
        },
        {
          "name": "GBUSHLENGTH",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPIN_S2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPY4",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_RP",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPY4",
          "type": "string",
          "value": ""
        },
        {
          "name": "QTY_RP",
          "type": "string",
          "value": ""
        },
        {
          "name": "RP_T",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_RP2",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPX5",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPY5",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPX6",
          "type": "string",
          "value": ""
        },
        {
          "name": "RPY6",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGP",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_EGP",
          "type": "string",
          "value": ""
        },
        {
          "name": "QTY_EGP",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPY4",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPX5",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPY5",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPX6",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPY6",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPSUPPLIER",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGPLENGTH",
          "type": "string",
          "value": ""
        },
        {
          "name": "EGP_S2",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_CRSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "LENGTH_CRSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "QTY_CRSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "QTY_CRSCREWL",
          "type": "string",
          "value": ""
        },
        {
          "name": "QTY_CRSCREWR",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWX",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWY",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLY4",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLX5",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLY5",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLX6",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLY6",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLX7",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLY7",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLX8",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLY8",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLX9",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLY9",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLX10",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWLY10",
          "type": "string",
          "value": ""
        }
      ],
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
      "parameters": [
        {
          "name": "CRSCREWRX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRY4",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRX5",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRY5",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRX6",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRY6",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRX7",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRY7",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRX8",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRY8",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRX9",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRY9",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRX10",
          "type": "string",
          "value": ""
        },
        {
          "name": "CRSCREWRY10",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_CVSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "LENGTH_CVSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "QTY_CVSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY4",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX5",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY5",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX6",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY6",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX7",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY7",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX8",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY8",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX9",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY9",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX10",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY10",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX11",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY11",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX12",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY12",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX13",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY13",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX14",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY14",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX15",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY15",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX16",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY16",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX17",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY17",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX18",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY18",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX19",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY19",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWX20",
          "type": "string",
          "value": ""
        },
        {
          "name": "CVSCREWY20",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_SBSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "LENGTH_SBSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "SBSCREWX",
          "type": "string",
          "value": ""
        },
        {
          "name": "SBSCREWY",
          "type": "string",
          "value": ""
        },
        {
          "name": "SBSCREWX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "SBSCREWY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "SBSCREWX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "SBSCREWY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "SBSCREWX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "SBSCREWY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "SBSCREWX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "SBSCREWY4",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_EPSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "LENGTH_EPSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "QTY_EPSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY4",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX5",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY5",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX6",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY6",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX7",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY7",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX8",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY8",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX9",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY9",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX10",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY10",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX11",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY11",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX12",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY12",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX13",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY13",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX14",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY14",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX15",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY15",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX16",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY16",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX17",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY17",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX18",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY18",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX19",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY19",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWX20",
          "type": "string",
          "value": ""
        },
        {
          "name": "EPSCREWY20",
          "type": "string",
          "value": ""
        }
      ],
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
      "parameters": [
        {
          "name": "DIA_EYEBOLT1",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_EYEBOLT2",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_EYEBOLT3",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_SUPPORTPIN",
          "type": "string",
          "value": ""
        },
        {
          "name": "LENGTH_SPIN",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINY4",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINBUSH_OFFSET",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINBUSH_LENGTH",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINBUSH_LENGTH1",
          "type": "string",
          "value": ""
        },
        {
          "name": "STROKE_A",
          "type": "string",
          "value": ""
        },
        {
          "name": "STROKE_RSP",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPHOLEDP",
          "type": "string",
          "value": ""
        },
        {
          "name": "SP_L",
          "type": "string",
          "value": ""
        },
        {
          "name": "LENGTH_RPSCREW",
          "type": "string",
          "value": ""
        },
        {
          "name": "LENGTH_RPSCREW2",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTTYPE",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTSUPPLIER",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_SHDBOLT",
          "type": "string",
          "value": ""
        },
        {
          "name": "LENGTH_SHDBOLTA",
          "type": "string",
          "value": ""
        },
        {
          "name": "LENGTH_SHDBOLTB",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTAX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTAY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTAX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTAY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTAX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTAY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTAX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTAY4",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTBX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTBY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTBX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTBY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTBX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTBY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTBX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHDBOLTBY4",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_CENTERSLEEVE1",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_CENTERSLEEVE2",
          "type": "string",
          "value": ""
        },
        {
          "name": "LENGTH_CENTERSLEEVE1",
          "type": "string",
          "value": ""
        },
        {
          "name": "LENGTH_CENTERSLEEVE2",
          "type": "string",
          "value": ""
        },
        {
          "name": "POCKETX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "POCKETX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "POCKETY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "POCKETY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "PKCLEARANCEX",
          "type": "string",
          "value": ""
        },
        {
          "name": "PKCLEARANCEY",
          "type": "string",
          "value": ""
        },
        {
          "name": "POCKETA",
          "type": "string",
          "value": ""
        },
        {
          "name": "POCKETDPA",
          "type": "string",
          "value": ""
        },
        {
          "name": "POCKETB",
          "type": "string",
          "value": ""
        },
        {
          "name": "POCKETDPB",
          "type": "string",
          "value": ""
        },
        {
          "name": "W_PRY_SLOT",
          "type": "string",
          "value": ""
        },
        {
          "name": "DEPTH_PRY_SLOT",
          "type": "string",
          "value": ""
        },
        {
          "name": "MBOFFSET_X",
          "type": "string",
          "value": ""
        },
        {
          "name": "MBOFFSET_Y",
          "type": "string",
          "value": ""
        },
        {
          "name": "INJECTORMSUPPLIER",
          "type": "string",
          "value": ""
        },
        {
          "name": "INJECTORMTYPE",
          "type": "string",
          "value": ""
        },
        {
          "name": "INJECTORMLOC",
          "type": "string",
          "value": ""
        },
        {
          "name": "CLEARANCE_RP",
          "type": "string",
          "value": ""
        },
        {
          "name": "SHORT_RP",
          "type": "string",
          "value": ""
        },
        {
          "name": "MBW",
          "type": "string",
          "value": ""
        },
        {
          "name": "MBL",
          "type": "string",
          "value": ""
        },
        {
          "name": "H_SB",
          "type": "string",
          "value": ""
        },
        {
          "name": "H_EP",
          "type": "string",
          "value": ""
        },
        {
          "name": "H_BP",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_EYEBOLTA",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_EYEBOLTB",
          "type": "string",
          "value": ""
        },
        {
          "name": "GPX",
          "type": "string",
          "value": ""
        },
        {
          "name": "SPINX",
          "type": "string",
          "value": ""
        },
        {
          "name": "MOLDBASETYPE",
          "type": "string",
          "value": ""
        },
        {
          "name": "CLEARANCE_EP",
          "type": "string",
          "value": ""
        },
        {
          "name": "CLEARANCE_TYPE",
          "type": "string",
          "value": ""
        },
        {
          "name": "CAV_ADDITION_PLT1",
          "type": "string",
          "value": ""
        },
        {
          "name": "CAV_ADDPLT1_THICK",
          "type": "string",
          "value": ""
        },
        {
          "name": "CAV_ADDITION_PLT2",
          "type": "string",
          "value": ""
        },
        {
          "name": "CAV_ADDPLT2_THICK",
          "type": "string",
          "value": ""
        },
        {
          "name": "CORE_ADDITION_PLT1",
          "type": "string",
          "value": ""
        },
        {
          "name": "CORE_ADDPLT1_THICK",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGP",
          "type": "string",
          "value": ""
        },
        {
          "name": "DIA_HRGPIN",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGPINLOCATION",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGBUSHTYPE",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGPINLENGTH",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGBUSHLENGTH",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGPIN_S2",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGPX1",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGPY1",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGPX2",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGPY2",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGPX3",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGPY3",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGPX4",
          "type": "string",
          "value": ""
        },
        {
          "name": "HRGPY4",
          "type": "string",
          "value": ""
        }
      ],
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
          "name": "PROJECT",
          "type": "string",
          "value": ""
        },
        {
          "name": "PARTPREFIX",
          "type": "string",
          "value": ""
        },
        {
          "name": "DESIGNER",
          "type": "string",
          "value": ""
        },
        {
          "name": "CUSTOMER",
          "type": "string",
          "value": "QMV"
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
      "name": "MOLDBASE_CSYS",
      "items": [
        {
          "id": 10,
          "type": "csys",
          "name": "MOLDBASE_CSYS",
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
      "id": 41,
      "type": "component",
      "name": "CAVITY_PLATE",
      "component": {
        "model": "cavity_plate.asm"
      }
    },
    {
      "id": 42,
      "type": "component",
      "name": "CAVITY_COMP",
      "component": {
        "model": "cavity_comp.asm"
      }
    },
    {
      "id": 46,
      "type": "component",
      "name": "CORE_PLATE",
      "component": {
        "model": "core_plate.asm"
      }
    },
    {
      "id": 48,
      "type": "component",
      "name": "CORE_COMP",
      "component": {
        "model": "core_comp.asm"
      }
    }
  ],
  "dimensions": [
    {
      "id": 11,
      "symbol": "d0",
      "value": 0.0,
      "feature": 9
    },
    {
      "id": 12,
      "symbol": "d1",
      "value": 0.0,
      "feature": 9
    }
  ],
  "relations": [
    "d141:48 = d14:46:64",
    "IF exists(\"PULLER_PAST:46:64\")",
    "IF exists(\"d13:41:CAV_ADDPLT1_ID\")",
    "PULLER_PAST:46:64 = 5 + d13:41:CAV_ADDPLT1_ID",
    "ELSE",
    "PULLER_PAST:46:64 = 5",
    "ENDIF",
    "ENDIF",
    "IF exists(\"PULLER_PAST:46:SUPPORT_PLT_ID\")",
    "IF exists(\"d13:41:CAV_ADDPLT1_ID\")",
    "PULLER_PAST:46:SUPPORT_PLT_ID = 5 + d13:41:CAV_ADDPLT1_ID",
    "ELSE",
    "PULLER_PAST:46:SUPPORT_PLT_ID = 5",
    "ENDIF",
    "ENDIF",
    "IF exists(\"PULLER_PAST:46:CORE_ADDPLT1_ID\")",
    "IF exists(\"d13:41:CAV_ADDPLT1_ID\")",
    "PULLER_PAST:46:CORE_ADDPLT1_ID = 5 + d13:41:CAV_ADDPLT1_ID",
    "ELSE",
    "PULLER_PAST:46:CORE_ADDPLT1_ID = 5",
    "ENDIF",
    "ENDIF",
    "IF exists(\"PULLER_PAST:46:SBR_ID\")",
    "IF exists(\"d13:41:CAV_ADDPLT1_ID\")",
    "PULLER_PAST:46:SBR_ID = 5 + d13:41:CAV_ADDPLT1_ID",
    "ELSE",
    "PULLER_PAST:46:SBR_ID = 5",
    "ENDIF",
    "ENDIF",
    "IF exists(\"PULLER_PAST:46:SBL_ID\")",
    "IF exists(\"d13:41:CAV_ADDPLT1_ID\")",
    "PULLER_PAST:46:SBL_ID = 5 + d13:41:CAV_ADDPLT1_ID",
    "ELSE",
    "PULLER_PAST:46:SBL_ID = 5",
    "ENDIF",
    "ENDIF",
    "IF exists(\"SUPPLIER:41:50\")",
    "DEFAULT SUPPLIER:41:50 = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:41:TOP_PLT_ID\")",
    "DEFAULT SUPPLIER:41:TOP_PLT_ID = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:41:RSP_ID\")",
    "DEFAULT SUPPLIER:41:RSP_ID = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:41:CAV_ADDPLT1_ID\")",
    "DEFAULT SUPPLIER:41:CAV_ADDPLT1_ID = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:41:CAV_ADDPLT2_ID\")",
    "DEFAULT SUPPLIER:41:CAV_ADDPLT2_ID = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:46:64\")",
    "DEFAULT SUPPLIER:46:64 = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:46:71\")",
    "DEFAULT SUPPLIER:46:71 = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:46:ERP_ID\")",
    "DEFAULT SUPPLIER:46:ERP_ID = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:46:EP_ID\")",
    "DEFAULT SUPPLIER:46:EP_ID = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:46:SBR_ID\")",
    "DEFAULT SUPPLIER:46:SBR_ID = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:46:SBL_ID\")",
    "DEFAULT SUPPLIER:46:SBL_ID = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:46:SUPPORT_PLT_ID\")",
    "DEFAULT SUPPLIER:46:SUPPORT_PLT_ID = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:46:STRIPPER_PLT_ID\")",
    "DEFAULT SUPPLIER:46:STRIPPER_PLT_ID = MBSUPPLIER",
    "ENDIF",
    "IF exists(\"SUPPLIER:46:CORE_ADDPLT1_ID\")",
    "DEFAULT SUPPLIER:46:CORE_ADDPLT1_ID = MBSUPPLIER",
    "ENDIF"
  ]
}
