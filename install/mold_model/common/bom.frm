{
  "format": "tarnis-model 1",
  "name": "bom",
  "type": "format"
}
