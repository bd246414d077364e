{ refused: 3:1 -- records; the type section that declares one is refused at its keyword. }
program refused_record;
type
  point = record
    x, y: integer;
  end;
var p: point;
begin
  p.x := 1;
  writeln(p.x);
end.
