// The fields of the mold-base record, in their one order: line N of the mold-base data
// file and parameter N of the mold-base parameter set hold field N. Each entry is
//   X(line, NAME, "description")
// NAME is the field's member name and parameter name; the description is the English text
// that the data file writes after the value (misspellings included: files already written
// carry them). Lines 167 and 312 are separated from their value by one blank instead of two.
#pragma once

// Expands to one X(...) call per field, so that whoever defines X decides what the list becomes:
// member declarations, a name table, a switch and so on, all from the same rows. The list itself
// declares nothing and holds no state. No separator stands between the calls, so X has to bring
// its own comma or semicolon; an X defined as "CString NAME;" would, for example, turn the first
// row into "CString MBTYPE;". The rows run from 1 to 335 without a gap, and code that walks the
// fields by number, as the parameter transfer does, relies on that.
#define MOLDBASE_RECORD_FIELDS(X) \
  /* identity */ \
  X(1, MBTYPE, "Mold Gates type") \
  X(2, MBSUPPLIER, "Mold plate supplier") \
  X(3, GPSUPPLIER, "Guide component supplier") \
  X(4, MBWIDTH, "Moldbase width") \
  X(5, MBLENGTH, "Moldbase length") \
  /* plates, space blocks, clamps and clearances */ \
  X(6, THICKNESS_A, "Thickness of the A Plate") \
  X(7, THICKNESS_B, "Thickness of the B Plate") \
  X(8, THICKNESS_SB, "Thickness of the Space Block") \
  X(9, WIDTH_SB, "Width of the Space Block") \
  X(10, CLEARANCE_SB, "Clearance between Space Block and EJ_Plt") \
  X(11, EJPLATE, "Whether Add Ejector Plate") \
  X(12, SPACEBLOCK, "Whether Add Space Block") \
  X(13, OFFSETSB1, "Offset of the right Space Block") \
  X(14, OFFSETSB2, "Offset of the left Space Block") \
  X(15, THICKNESS_ERP, "Thickness of the ERP Plate") \
  X(16, THICKNESS_EP, "Thickness of the EP Plate") \
  X(17, THICKNESS_TP, "Thickness of the Top Clamp Plate") \
  X(18, THICKNESS_BP, "Thickness of the Bottom Clamp Plate") \
  X(19, RSP_OPEN, "Open Runner STP Plate and A Plate") \
  X(20, THICKNESS_RSP, "Thickness of the Runner STR Plate") \
  X(21, CLAMPW_X1, "Right Clamp Width") \
  X(22, CLAMPW_X2, "Left Clamp Width") \
  X(23, CLAMPW_Y1, "Top Clamp Width") \
  X(24, CLAMPW_Y2, "Bottom Clamp Width") \
  X(25, CLAMPT_CV, "Clamp Thickness in Cavity Side") \
  X(26, CLAMPT_CR, "Clamp Thickness in Core Side") \
  X(27, CLEARANCE, "Clearance between A Plate and B Plate") \
  X(28, SUPPORT_PLT, "Add Support Plate") \
  X(29, THICKNESS_SP, "Thickness of the Support Plate") \
  X(30, OPEN_SP, "Open the Support Plate and B Plate") \
  X(31, STR_PLT, "Add STP Plate") \
  X(32, THICKNESS_STR, "Thickness of the STP Plate") \
  X(33, STOP_PIN, "Add Stop_Pin") \
  X(34, THICKNESS_STOPPIN, "Thickness of the Stop_Pin") \
  X(35, SBLAYOUT, "the Layout of the Space Block") \
  X(36, OFFSETEP_X1, "Offset of Ejector Plate in right side") \
  X(37, OFFSETEP_X2, "Offset of Ejector Plate in left side") \
  X(38, OFFSETEP_Y1, "Offset of Ejector Plate in top side") \
  X(39, OFFSETEP_Y2, "Offset of Ejector Plate in bottem side") \
  /* guide pins */ \
  X(40, DIA_GPIN, "Diameter of the Guide Pins") \
  X(41, GPINLOCATION, "Install Location of the Guide Pins") \
  X(42, GBUSHTYPE, "the Guide Bushing Type") \
  X(43, GPINLENGTH, "the Length of the Guide Pins") \
  X(44, GBUSHLENGTH, "the Length of the Guide Bushing") \
  X(45, GPIN_S2, "the Step Length of the Guide Pin (S2)") \
  X(46, GPX1, "Location of the No.1 Guide Pin in X direction") \
  X(47, GPY1, "Location of the No.1 Guide Pin in Y direction") \
  X(48, GPX2, "Location of the No.2 Guide Pin in X direction") \
  X(49, GPY2, "Location of the No.2 Guide Pin in Y direction") \
  X(50, GPX3, "Location of the No.3 Guide Pin in X direction") \
  X(51, GPY3, "Location of the No.3 Guide Pin in Y direction") \
  X(52, GPX4, "Location of the No.4 Guide Pin in X direction") \
  X(53, GPY4, "Location of the No.4 Guide Pin in Y direction") \
  /* return pins */ \
  X(54, DIA_RP, "Diameter of the Return Pins") \
  X(55, RPX1, "Location of the No.1 Return Pin in X direction") \
  X(56, RPY1, "Location of the No.1 Return Pin in Y direction") \
  X(57, RPX2, "Location of the No.2 Return Pin in X direction") \
  X(58, RPY2, "Location of the No.2 Return Pin in Y direction") \
  X(59, RPX3, "Location of the No.3 Return Pin in X direction") \
  X(60, RPY3, "Location of the No.3 Return Pin in Y direction") \
  X(61, RPX4, "Location of the No.4 Return Pin in X direction") \
  X(62, RPY4, "Location of the No.4 Return Pin in Y direction") \
  X(63, QTY_RP, "Quantity of the Return Pins") \
  X(64, RP_T, "the Clearance between RP Shoulder and ERP") \
  X(65, DIA_RP2, "Diameter of the Additional Return Pins") \
  X(66, RPX5, "Location of the No.5 Return Pin in X direction") \
  X(67, RPY5, "Location of the No.5 Return Pin in Y direction") \
  X(68, RPX6, "Location of the No.6 Return Pin in X direction") \
  X(69, RPY6, "Location of the No.6 Return Pin in Y direction") \
  /* ejector guide pins */ \
  X(70, EGP, "Add the Ejector Guide Pin") \
  X(71, DIA_EGP, "Diameter of the Ejector Guide Pins") \
  X(72, QTY_EGP, "Quantity of the Ejector Guide Pins") \
  X(73, EGPX1, "Location of the No.1 EGP in X direction") \
  X(74, EGPY1, "Location of the No.1 EGP in Y direction") \
  X(75, EGPX2, "Location of the No.2 EGP in X direction") \
  X(76, EGPY2, "Location of the No.2 EGP in Y direction") \
  X(77, EGPX3, "Location of the No.3 EGP in X direction") \
  X(78, EGPY3, "Location of the No.3 EGP in Y direction") \
  X(79, EGPX4, "Location of the No.4 EGP in X direction") \
  X(80, EGPY4, "Location of the No.4 EGP in Y direction") \
  X(81, EGPX5, "Location of the No.5 EGP in X direction") \
  X(82, EGPY5, "Location of the No.5 EGP in Y direction") \
  X(83, EGPX6, "Location of the No.6 EGP in X direction") \
  X(84, EGPY6, "Location of the No.6 EGP in Y direction") \
  X(85, EGPSUPPLIER, "the Supplier of the EGP") \
  X(86, EGPLENGTH, "the Length of the EGP") \
  X(87, EGP_S2, "the Step Length of the EGP (S2)") \
  /* core-plate screws */ \
  X(88, DIA_CRSCREW, "Diamater of the Screw for Core Plate") \
  X(89, LENGTH_CRSCREW, "Length of the Screw for Core Plate") \
  X(90, QTY_CRSCREW, "Quantity of the Screw for Core Plate One Side") \
  X(91, QTY_CRSCREWL, "Quantity of the Screw for Core Plate Left Side") \
  X(92, QTY_CRSCREWR, "Quantity of the Screw for Core Plate Right Side") \
  X(93, CRSCREWX, "Location of the Screw for Core Plt in X dir") \
  X(94, CRSCREWY, "Location of the Screw for Core Plt in Y dir") \
  X(95, CRSCREWLX1, "Location of No1 Core Screw Left Side in X dir") \
  X(96, CRSCREWLY1, "Location of No1 Core Screw Left Side in Y dir") \
  X(97, CRSCREWLX2, "Location of No2 Core Screw Left Side in X dir") \
  X(98, CRSCREWLY2, "Location of No2 Core Screw Left Side in Y dir") \
  X(99, CRSCREWLX3, "Location of No3 Core Screw Left Side in X dir") \
  X(100, CRSCREWLY3, "Location of No3 Core Screw Left Side in Y dir") \
  X(101, CRSCREWLX4, "Location of No4 Core Screw Left Side in X dir") \
  X(102, CRSCREWLY4, "Location of No4 Core Screw Left Side in Y dir") \
  X(103, CRSCREWLX5, "Location of No5 Core Screw Left Side in X dir") \
  X(104, CRSCREWLY5, "Location of No5 Core Screw Left Side in Y dir") \
  X(105, CRSCREWLX6, "Location of No6 Core Screw Left Side in X dir") \
  X(106, CRSCREWLY6, "Location of No6 Core Screw Left Side in Y dir") \
  X(107, CRSCREWLX7, "Location of No7 Core Screw Left Side in X dir") \
  X(108, CRSCREWLY7, "Location of No7 Core Screw Left Side in Y dir") \
  X(109, CRSCREWLX8, "Location of No8 Core Screw Left Side in X dir") \
  X(110, CRSCREWLY8, "Location of No8 Core Screw Left Side in Y dir") \
  X(111, CRSCREWLX9, "Location of No9 Core Screw Left Side in X dir") \
  X(112, CRSCREWLY9, "Location of No9 Core Screw Left Side in Y dir") \
  X(113, CRSCREWLX10, "Location of No10 Core Screw Left Side in X dir") \
  X(114, CRSCREWLY10, "Location of No10 Core Screw Left Side in Y dir") \
  X(115, CRSCREWRX1, "Location of No1 Core Screw Right Side in X dir") \
  X(116, CRSCREWRY1, "Location of No1 Core Screw Right Side in Y dir") \
  X(117, CRSCREWRX2, "Location of No2 Core Screw Right Side in X dir") \
  X(118, CRSCREWRY2, "Location of No2 Core Screw Right Side in Y dir") \
  X(119, CRSCREWRX3, "Location of No3 Core Screw Right Side in X dir") \
  X(120, CRSCREWRY3, "Location of No3 Core Screw Right Side in Y dir") \
  X(121, CRSCREWRX4, "Location of No4 Core Screw Right Side in X dir") \
  X(122, CRSCREWRY4, "Location of No4 Core Screw Right Side in Y dir") \
  X(123, CRSCREWRX5, "Location of No5 Core Screw Right Side in X dir") \
  X(124, CRSCREWRY5, "Location of No5 Core Screw Right Side in Y dir") \
  X(125, CRSCREWRX6, "Location of No6 Core Screw Right Side in X dir") \
  X(126, CRSCREWRY6, "Location of No6 Core Screw Right Side in Y dir") \
  X(127, CRSCREWRX7, "Location of No7 Core Screw Right Side in X dir") \
  X(128, CRSCREWRY7, "Location of No7 Core Screw Right Side in Y dir") \
  X(129, CRSCREWRX8, "Location of No8 Core Screw Right Side in X dir") \
  X(130, CRSCREWRY8, "Location of No8 Core Screw Right Side in Y dir") \
  X(131, CRSCREWRX9, "Location of No9 Core Screw Right Side in X dir") \
  X(132, CRSCREWRY9, "Location of No9 Core Screw Right Side in Y dir") \
  X(133, CRSCREWRX10, "Location of No10 Core Screw Right Side in X dir") \
  X(134, CRSCREWRY10, "Location of No10 Core Screw Right Side in Y dir") \
  /* cavity-plate screws */ \
  X(135, DIA_CVSCREW, "Diamater of the Screw for Cavity Plate") \
  X(136, LENGTH_CVSCREW, "Length of the Screw for Cavity Plate") \
  X(137, QTY_CVSCREW, "Quantity of the Screw for Cavity Plate") \
  X(138, CVSCREWX, "Location of the Cavity Screw in X direction") \
  X(139, CVSCREWY, "Location of the Cavity Screw in Y direction") \
  X(140, CVSCREWX1, "Location of No1 Cavity Screw in X direction") \
  X(141, CVSCREWY1, "Location of No1 Cavity Screw in Y direction") \
  X(142, CVSCREWX2, "Location of No2 Cavity Screw in X direction") \
  X(143, CVSCREWY2, "Location of No2 Cavity Screw in Y direction") \
  X(144, CVSCREWX3, "Location of No3 Cavity Screw in X direction") \
  X(145, CVSCREWY3, "Location of No3 Cavity Screw in Y direction") \
  X(146, CVSCREWX4, "Location of No4 Cavity Screw in X direction") \
  X(147, CVSCREWY4, "Location of No4 Cavity Screw in Y direction") \
  X(148, CVSCREWX5, "Location of No5 Cavity Screw in X direction") \
  X(149, CVSCREWY5, "Location of No5 Cavity Screw in Y direction") \
  X(150, CVSCREWX6, "Location of No6 Cavity Screw in X direction") \
  X(151, CVSCREWY6, "Location of No6 Cavity Screw in Y direction") \
  X(152, CVSCREWX7, "Location of No7 Cavity Screw in X direction") \
  X(153, CVSCREWY7, "Location of No7 Cavity Screw in Y direction") \
  X(154, CVSCREWX8, "Location of No8 Cavity Screw in X direction") \
  X(155, CVSCREWY8, "Location of No8 Cavity Screw in Y direction") \
  X(156, CVSCREWX9, "Location of No9 Cavity Screw in X direction") \
  X(157, CVSCREWY9, "Location of No9 Cavity Screw in Y direction") \
  X(158, CVSCREWX10, "Location of No10 Cavity Screw in X direction") \
  X(159, CVSCREWY10, "Location of No10 Cavity Screw in Y direction") \
  X(160, CVSCREWX11, "Location of No11 Cavity Screw in X direction") \
  X(161, CVSCREWY11, "Location of No11 Cavity Screw in Y direction") \
  X(162, CVSCREWX12, "Location of No12 Cavity Screw in X direction") \
  X(163, CVSCREWY12, "Location of No12 Cavity Screw in Y direction") \
  X(164, CVSCREWX13, "Location of No13 Cavity Screw in X direction") \
  X(165, CVSCREWY13, "Location of No13 Cavity Screw in Y direction") \
  X(166, CVSCREWX14, "Location of No14 Cavity Screw in X direction") \
  X(167, CVSCREWY14, "Location of No14 Cavity Screw in Y direction") \
  X(168, CVSCREWX15, "Location of No15 Cavity Screw in X direction") \
  X(169, CVSCREWY15, "Location of No15 Cavity Screw in Y direction") \
  X(170, CVSCREWX16, "Location of No16 Cavity Screw in X direction") \
  X(171, CVSCREWY16, "Location of No16 Cavity Screw in Y direction") \
  X(172, CVSCREWX17, "Location of No17 Cavity Screw in X direction") \
  X(173, CVSCREWY17, "Location of No17 Cavity Screw in Y direction") \
  X(174, CVSCREWX18, "Location of No18 Cavity Screw in X direction") \
  X(175, CVSCREWY18, "Location of No18 Cavity Screw in Y direction") \
  X(176, CVSCREWX19, "Location of No19 Cavity Screw in X direction") \
  X(177, CVSCREWY19, "Location of No19 Cavity Screw in Y direction") \
  X(178, CVSCREWX20, "Location of No20 Cavity Screw in X direction") \
  X(179, CVSCREWY20, "Location of No20 Cavity Screw in Y direction") \
  /* space-block screws */ \
  X(180, DIA_SBSCREW, "Diamater of the Screw for Space Block") \
  X(181, LENGTH_SBSCREW, "Length of the Screw for Space Block") \
  X(182, SBSCREWX, "Location of the SB Screw in X direction") \
  X(183, SBSCREWY, "Location of the SB Screw in Y direction") \
  X(184, SBSCREWX1, "Location of No1 SB Screw in X direction") \
  X(185, SBSCREWY1, "Location of No1 SB Screw in Y direction") \
  X(186, SBSCREWX2, "Location of No2 SB Screw in X direction") \
  X(187, SBSCREWY2, "Location of No2 SB Screw in Y direction") \
  X(188, SBSCREWX3, "Location of No3 SB Screw in X direction") \
  X(189, SBSCREWY3, "Location of No3 SB Screw in Y direction") \
  X(190, SBSCREWX4, "Location of No4 SB Screw in X direction") \
  X(191, SBSCREWY4, "Location of No4 SB Screw in Y direction") \
  /* ejector-plate screws */ \
  X(192, DIA_EPSCREW, "Diamater of the Screw for Ejector Plate") \
  X(193, LENGTH_EPSCREW, "Length of the Screw for Ejector Plate") \
  X(194, QTY_EPSCREW, "Quantity of the Screw for Ejector Plate") \
  X(195, EPSCREWX, "Location of the Ej_Plt Screw in X direction") \
  X(196, EPSCREWY, "Location of the Ej_Plt Screw in Y direction") \
  X(197, EPSCREWX1, "Location of No1 Ej_Plt Screw in X direction") \
  X(198, EPSCREWY1, "Location of No1 Ej_Plt Screw in Y direction") \
  X(199, EPSCREWX2, "Location of No2 Ej_Plt Screw in X direction") \
  X(200, EPSCREWY2, "Location of No2 Ej_Plt Screw in Y direction") \
  X(201, EPSCREWX3, "Location of No3 Ej_Plt Screw in X direction") \
  X(202, EPSCREWY3, "Location of No3 Ej_Plt Screw in Y direction") \
  X(203, EPSCREWX4, "Location of No4 Ej_Plt Screw in X direction") \
  X(204, EPSCREWY4, "Location of No4 Ej_Plt Screw in Y direction") \
  X(205, EPSCREWX5, "Location of No5 Ej_Plt Screw in X direction") \
  X(206, EPSCREWY5, "Location of No5 Ej_Plt Screw in Y direction") \
  X(207, EPSCREWX6, "Location of No6 Ej_Plt Screw in X direction") \
  X(208, EPSCREWY6, "Location of No6 Ej_Plt Screw in Y direction") \
  X(209, EPSCREWX7, "Location of No7 Ej_Plt Screw in X direction") \
  X(210, EPSCREWY7, "Location of No7 Ej_Plt Screw in Y direction") \
  X(211, EPSCREWX8, "Location of No8 Ej_Plt Screw in X direction") \
  X(212, EPSCREWY8, "Location of No8 Ej_Plt Screw in Y direction") \
  X(213, EPSCREWX9, "Location of No9 Ej_Plt Screw in X direction") \
  X(214, EPSCREWY9, "Location of No9 Ej_Plt Screw in Y direction") \
  X(215, EPSCREWX10, "Location of No10 Ej_Plt Screw in X direction") \
  X(216, EPSCREWY10, "Location of No10 Ej_Plt Screw in Y direction") \
  X(217, EPSCREWX11, "Location of No11 Ej_Plt Screw in X direction") \
  X(218, EPSCREWY11, "Location of No11 Ej_Plt Screw in Y direction") \
  X(219, EPSCREWX12, "Location of No12 Ej_Plt Screw in X direction") \
  X(220, EPSCREWY12, "Location of No12 Ej_Plt Screw in Y direction") \
  X(221, EPSCREWX13, "Location of No13 Ej_Plt Screw in X direction") \
  X(222, EPSCREWY13, "Location of No13 Ej_Plt Screw in Y direction") \
  X(223, EPSCREWX14, "Location of No14 Ej_Plt Screw in X direction") \
  X(224, EPSCREWY14, "Location of No14 Ej_Plt Screw in Y direction") \
  X(225, EPSCREWX15, "Location of No15 Ej_Plt Screw in X direction") \
  X(226, EPSCREWY15, "Location of No15 Ej_Plt Screw in Y direction") \
  X(227, EPSCREWX16, "Location of No16 Ej_Plt Screw in X direction") \
  X(228, EPSCREWY16, "Location of No16 Ej_Plt Screw in Y direction") \
  X(229, EPSCREWX17, "Location of No17 Ej_Plt Screw in X direction") \
  X(230, EPSCREWY17, "Location of No17 Ej_Plt Screw in Y direction") \
  X(231, EPSCREWX18, "Location of No18 Ej_Plt Screw in X direction") \
  X(232, EPSCREWY18, "Location of No18 Ej_Plt Screw in Y direction") \
  X(233, EPSCREWX19, "Location of No19 Ej_Plt Screw in X direction") \
  X(234, EPSCREWY19, "Location of No19 Ej_Plt Screw in Y direction") \
  X(235, EPSCREWX20, "Location of No20 Ej_Plt Screw in X direction") \
  X(236, EPSCREWY20, "Location of No20 Ej_Plt Screw in Y direction") \
  /* eyebolts */ \
  X(237, DIA_EYEBOLT1, "Diameter of EyeBolt for A and B Plate") \
  X(238, DIA_EYEBOLT2, "Diameter of EyeBolt for Top and Bottom Plate") \
  X(239, DIA_EYEBOLT3, "Diameter of EyeBolt for Ejetor Plate") \
  /* support pins */ \
  X(240, DIA_SUPPORTPIN, "Diameter of the Support Pins") \
  X(241, LENGTH_SPIN, "Length of the Support Pins") \
  X(242, SPINX1, "Location of No1 Support Pin in X direction") \
  X(243, SPINY1, "Location of No1 Support Pin in Y direction") \
  X(244, SPINX2, "Location of No2 Support Pin in X direction") \
  X(245, SPINY2, "Location of No2 Support Pin in Y direction") \
  X(246, SPINX3, "Location of No3 Support Pin in X direction") \
  X(247, SPINY3, "Location of No3 Support Pin in Y direction") \
  X(248, SPINX4, "Location of No4 Support Pin in X direction") \
  X(249, SPINY4, "Location of No4 Support Pin in Y direction") \
  X(250, SPINBUSH_OFFSET, "Offset Dist of the SP Bushing in Cavity Side") \
  X(251, SPINBUSH_LENGTH, "Length of the SP Bushing in Cavity Side") \
  X(252, SPINBUSH_LENGTH1, "Length of the SP Bushing in Core Side") \
  X(253, STROKE_A, "The Stroke of the A Plate") \
  X(254, STROKE_RSP, "The Stroke of the Stripper Plate") \
  X(255, SPHOLEDP, "The Depth of the Puller Bolt Hole") \
  X(256, SP_L, "The Protecting Length of the Support Pins") \
  /* return-pin screws */ \
  X(257, LENGTH_RPSCREW, "Length of the Screw for No1-4 Return Pins") \
  X(258, LENGTH_RPSCREW2, "Length of the Screw for No5-6 Return Pins") \
  /* shoulder bolts */ \
  X(259, SHDBOLTTYPE, "the Type of the Shoulder Bolts") \
  X(260, SHDBOLTSUPPLIER, "the Supplier of the Shoulder Bolts") \
  X(261, DIA_SHDBOLT, "the Diameter of the Shoulder Bolts") \
  X(262, LENGTH_SHDBOLTA, "the Length of the Shoulder Bolt A") \
  X(263, LENGTH_SHDBOLTB, "the Length of the Shoulder Bolt B") \
  X(264, SHDBOLTAX1, "Location of No1 Shoulder Bolt A in X direction") \
  X(265, SHDBOLTAY1, "Location of No1 Shoulder Bolt A in Y direction") \
  X(266, SHDBOLTAX2, "Location of No2 Shoulder Bolt A in X direction") \
  X(267, SHDBOLTAY2, "Location of No2 Shoulder Bolt A in Y direction") \
  X(268, SHDBOLTAX3, "Location of No3 Shoulder Bolt A in X direction") \
  X(269, SHDBOLTAY3, "Location of No3 Shoulder Bolt A in Y direction") \
  X(270, SHDBOLTAX4, "Location of No4 Shoulder Bolt A in X direction") \
  X(271, SHDBOLTAY4, "Location of No4 Shoulder Bolt A in Y direction") \
  X(272, SHDBOLTBX1, "Location of No1 Shoulder Bolt B in X direction") \
  X(273, SHDBOLTBY1, "Location of No1 Shoulder Bolt B in Y direction") \
  X(274, SHDBOLTBX2, "Location of No2 Shoulder Bolt B in X direction") \
  X(275, SHDBOLTBY2, "Location of No2 Shoulder Bolt B in Y direction") \
  X(276, SHDBOLTBX3, "Location of No3 Shoulder Bolt B in X direction") \
  X(277, SHDBOLTBY3, "Location of No3 Shoulder Bolt B in Y direction") \
  X(278, SHDBOLTBX4, "Location of No4 Shoulder Bolt B in X direction") \
  X(279, SHDBOLTBY4, "Location of No4 Shoulder Bolt B in Y direction") \
  /* centre sleeves */ \
  X(280, DIA_CENTERSLEEVE1, "Diameter of the Center_Sleeves in Core Side") \
  X(281, DIA_CENTERSLEEVE2, "Diameter of the Center_Sleeves in Canity Side") \
  X(282, LENGTH_CENTERSLEEVE1, "Length of the Center_Sleeves in Core Side") \
  X(283, LENGTH_CENTERSLEEVE2, "Length of the Center_Sleeves in Canity Side") \
  /* cavity pocket */ \
  X(284, POCKETX1, "Width of the Pocket Datum Side in X dir") \
  X(285, POCKETX2, "Width of the Pocket Non_Datum Side in X dir") \
  X(286, POCKETY1, "Length of the Pocket Datum Side in Y dir") \
  X(287, POCKETY2, "Length of the Pocket Non_Datum Side in Y dir") \
  X(288, PKCLEARANCEX, "Clearance of the Pocket Non_Datum Side in X dir") \
  X(289, PKCLEARANCEY, "Clearance of the Pocket Non_Datum Side in Y dir") \
  X(290, POCKETA, "Add the Pocket in A Plate") \
  X(291, POCKETDPA, "Depth of the Pocket in A Plate") \
  X(292, POCKETB, "Add the Pocket in B Plate") \
  X(293, POCKETDPB, "Depth of the Pocket in B Plate") \
  /* pry slot */ \
  X(294, W_PRY_SLOT, "Width of the Pry Slot of the Mold Plate") \
  X(295, DEPTH_PRY_SLOT, "Depth of the Pry Slot of the Mold Plate") \
  /* injection machine */ \
  X(296, MBOFFSET_X, "Location of the Injection Machine in X direction") \
  X(297, MBOFFSET_Y, "Location of the Injection Machine in Y direction") \
  X(298, INJECTORMSUPPLIER, "the Supplier of the Injection Machine") \
  X(299, INJECTORMTYPE, "the Injection Machine Type") \
  X(300, INJECTORMLOC, "Vertical or Horizontal install Injection Machine") \
  /* further values */ \
  X(301, CLEARANCE_RP, "Clearance of the Return Pin Hole Single Side") \
  X(302, SHORT_RP, "Short Length of the Return Pin") \
  X(303, MBW, "the Moldbase Standardization Width") \
  X(304, MBL, "the Moldbase Standardization Length") \
  X(305, H_SB, "Height of the Space Block") \
  X(306, H_EP, "Height of the Ejector Plate") \
  X(307, H_BP, "Height of the Bottom Plate") \
  X(308, DIA_EYEBOLTA, "Diameter of EyeBolt for A Plate") \
  X(309, DIA_EYEBOLTB, "Diameter of EyeBolt for B Plate") \
  X(310, GPX, "Location of the Guide Pin in X direction") \
  X(311, SPINX, "Location of the Support Pin in X direction") \
  X(312, MOLDBASETYPE, "Moldbase Type") \
  X(313, CLEARANCE_EP, "the Clearance between ERP and EP") \
  X(314, CLEARANCE_TYPE, "the Clearance Type") \
  /* added plates */ \
  X(315, CAV_ADDITION_PLT1, "Add Mold Plate After A Plate") \
  X(316, CAV_ADDPLT1_THICK, "ThickNess of the Mold Plate After A Plate") \
  X(317, CAV_ADDITION_PLT2, "Add Mold Plate After Hot Runner Plate") \
  X(318, CAV_ADDPLT2_THICK, "ThickNess of the Mold Plate After Hot Runner Plate") \
  X(319, CORE_ADDITION_PLT1, "Add Mold Plate After B Plate") \
  X(320, CORE_ADDPLT1_THICK, "ThickNess of the Mold Plate After B Plate") \
  /* hot-runner guide pins */ \
  X(321, HRGP, "Add the Hot Runner Guide Pin") \
  X(322, DIA_HRGPIN, "Diameter of the Hot Runner Guide Pins") \
  X(323, HRGPINLOCATION, "Install Location of the Hot Runner Guide Pins") \
  X(324, HRGBUSHTYPE, "the Hot Runner Guide Bushing Type") \
  X(325, HRGPINLENGTH, "the Length of the Hot Runner Guide Pins") \
  X(326, HRGBUSHLENGTH, "the Length of the Hot Runner Guide Bushing") \
  X(327, HRGPIN_S2, "the Step Length of the Hot Runner Guide Pin (S2)") \
  X(328, HRGPX1, "Location of the No.1 Hot Runner Guide Pin in X direction") \
  X(329, HRGPY1, "Location of the No.1 Hot Runner Guide Pin in Y direction") \
  X(330, HRGPX2, "Location of the No.2 Hot Runner Guide Pin in X direction") \
  X(331, HRGPY2, "Location of the No.2 Hot Runner Guide Pin in Y direction") \
  X(332, HRGPX3, "Location of the No.3 Hot Runner Guide Pin in X direction") \
  X(333, HRGPY3, "Location of the No.3 Hot Runner Guide Pin in Y direction") \
  X(334, HRGPX4, "Location of the No.4 Hot Runner Guide Pin in X direction") \
  X(335, HRGPY4, "Location of the No.4 Hot Runner Guide Pin in Y direction")
