{ compile error: 9:5 -- a field the record does not have. }
program compile_record_field;
type TPoint = record
  x, y: integer;
end;
var p: TPoint;
begin
  p.x := 1;
  p.z := 2;
  writeln(p.x);
end.
