{ A record type, its fields written and read. }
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
