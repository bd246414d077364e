{ An enumeration's name in a field is padded after it, not before. }
program t01_enum_write_field;
type T = (ab, cde);
var t1: T; w: integer;
begin
  t1 := cde;
  writeln('[', t1:1, '][', t1:5, '][', ab:-4, '][', t1:0, ']');
  w := 7;
  writeln('[', t1:w, ']', ord(t1):3);
end.
