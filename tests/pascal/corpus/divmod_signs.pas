{ div truncates toward zero; mod takes the sign of the left operand. }
program divmod_signs;
var a, b: integer;
begin
  for a := -7 to 7 do
    if a mod 3 = 0 then
    begin
      b := 2;
      writeln(a:3, b:3, a div b:4, a mod b:4, a div -b:4, a mod -b:4)
    end;
  writeln(-7 div 2, ' ', -7 mod 2, ' ', 7 div -2, ' ', 7 mod -2, ' ', -7 div -2, ' ', -7 mod -2);
  writeln(-2147483647 div 10, ' ', -2147483647 mod 10);
  a := -2147483647 - 1;
  writeln(a div 1, ' ', a mod 7, ' ', a div -2);
  writeln(a mod -1);
end.
