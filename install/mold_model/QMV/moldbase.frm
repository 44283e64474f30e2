{
  "format": "tarnis-model 1",
  "name": "moldbase",
  "type": "format"
}
