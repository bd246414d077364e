{ refused: 3:8 -- pointers. }
program refused_pointer;
var p: ^integer;
begin
  new(p);
  p^ := 5;
  writeln(p^);
  dispose(p);
end.
