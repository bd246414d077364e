{ Below the smallest integer: 201 on the store. }
program err_negative_range;
var a: integer;
begin
  a := -2147483647;
  a := a - 1;
  writeln(a);
  a := a - 1;
  writeln(a);
end.
