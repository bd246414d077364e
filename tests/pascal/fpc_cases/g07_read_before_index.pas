var a: array[1..3] of integer; z: integer;
begin
  z := 0;
  readln(a[z]);
  writeln(a[1]);
end.
