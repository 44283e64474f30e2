{"format": "tarnis-model 1", "name": "lifter_host", "type": "assembly",
 "features": [
  {"id": 1, "type": "datum_plane", "name": "ADTM2", "items": [{"id": 2, "type": "surface", "name": "ADTM2",
    "origin": [0, 0, -100], "direction": [0, 0, 1]}]},
  {"id": 10, "type": "component", "component": {"model": "lifter.asm",
    "placement": {"origin": [30, -20, -100], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]},
    "constraints": [{"type": "align", "asm_ref": "ADTM2", "comp_ref": "TOP", "asm_side": 1},
                    {"type": "align", "asm_ref": "46/64:TOP", "comp_ref": "ADTM3",
                     "context": {"owner": "CORE.ASM", "ids": [54]}},
                    {"type": "edge_on_surface", "asm_ref": "100:EDGE@start", "comp_ref": "ADTM4",
                     "context": {"owner": "CORE.ASM", "ids": []}}]}}]}
