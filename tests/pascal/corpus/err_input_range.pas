{ A number typed beyond integer's range: 201. }
program err_input_range;
var a: integer;
begin
  readln(a);
  writeln(a);
  readln(a);
  writeln(a);
end.
