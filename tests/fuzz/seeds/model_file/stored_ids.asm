{"format": "tarnis-model 1", "name": "stored_ids", "type": "assembly",
 "features": [
  {"id": 7, "type": "csys", "name": "PARAMS", "parameters": [{"name": "TOP_PLT_ID", "type": "string", "value": "51"},
    {"name": "RSP_ID", "type": "string", "value": "0"}, {"name": "SPARE_NO", "type": "integer", "value": 10}]},
  {"id": 10, "type": "component", "component": {"model": "plate.prt", "constraints": [{"type": "default"}]}},
  {"id": 51, "type": "component", "component": {"model": "clamp.prt", "constraints": [{"type": "default"}]}}],
 "dimensions": [{"id": 20, "symbol": "d0", "value": 90, "feature": 10}],
 "relations": ["IF exists(\"HOLE:TOP_PLT_ID\") & !exists(\"d0:RSP_ID:10\")", "HOLE:TOP_PLT_ID = d0", "X1:TOP_PLT_ID = d0:SPARE_NO + d3:10:RSP_ID",
               "ELSE", "d0 = if(exists(\"d1:51\"), d1:TOP_PLT_ID, 2)", "ENDIF"]}
