// Cases of the template symbol check: a caption the check knows is no symbol, in the file that
// shows it; any other symbol in the same file is. Never compiled.
namespace fixture {

void Captions(Dialog* d, Dims dims, bool formed) {
  d->SetDlgItemText(kTipLabel, formed ? "R1" : "d7");  // the tip's caption
  SetDimValueBySymbol(dims, "d8", 1.0);  // expect named
  SetDimValueBySymbol(dims, L"d3", 1.0);  // expect named: a wide literal
  Read(dims, "p37");  // expect named: a parameter-like symbol
  Read(dims, "ADTM5");  // a datum's name, no symbol
  Read(dims, "d12a");  // no symbol
  Read(dims, "PullerHole_X1");  // a named symbol as the template names it, written through a table elsewhere
  Format(L"d%d", 4);  // expect named: made from a number
  const char* escaped = "say \"d4\"";  // a longer text, no symbol
  const char quote = '"';  // a quote character opens no string
  Read(dims, "d9");  // expect named
}

}  // namespace fixture
